#pragma once

#include "engine/object/BlueprintFunctionLibrary.h"
#include "pellmoor/module/Pellmoor.h"

namespace pellmoor
{

// Lets Blueprints write text files below the game directory's DataTracking folder.
class UWriteTextToFile : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(UBlueprintFunctionLibrary)

    static void Reflect(ClassBuilder<UWriteTextToFile>& type);

    // Writes DataTracking/SaveDirectory/FileName, creating the folders; see SaveTextToFile for the bytes. A name with a
    // ".." segment or a NUL is refused. The result is the only report, and after false an earlier file is as it was.
    static bool SaveStringTextToFile(FString SaveDirectory, FString FileName, FString SaveText, bool AllowOverWriting);
};

} // namespace pellmoor
