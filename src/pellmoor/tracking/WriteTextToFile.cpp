/*
 * Turns a Blueprint's two names and a text into one file below DataTracking, giving up with false
 * at the first check that fails.
 */
#include "pellmoor/tracking/WriteTextToFile.h"

#include "engine/core/Paths.h"
#include "engine/core/TextFile.h"
#include "engine/object/ClassBuilder.h"

namespace pellmoor
{

DEFINE_CLASS(UWriteTextToFile)

void UWriteTextToFile::Reflect(ClassBuilder<UWriteTextToFile>& type)
{
    type.Function("SaveStringTextToFile", &SaveStringTextToFile, "SaveDirectory", "FileName", "SaveText",
                  "AllowOverWriting");
}

bool UWriteTextToFile::SaveStringTextToFile(FString SaveDirectory, FString FileName, FString SaveText,
                                            bool AllowOverWriting)
{
    if (!PathStaysInside(SaveDirectory) || !PathStaysInside(FileName))
        return false;

    const FString folder = GameDirectory() + u"/DataTracking";
    const FileLayer& files = PlatformFile();
    if (!files.DirectoryExists(folder))
    {
        files.CreateDirectory(folder);
        // Only this second look decides, so a folder that something else created in the meantime
        // will do.
        if (!files.DirectoryExists(folder))
            return false;
    }

    const FString path = folder + u'/' + SaveDirectory + u'/' + FileName;
    // With overwriting off, a directory of that name counts as taken too.
    if (!AllowOverWriting && (files.DirectoryExists(path) || files.FileExists(path)))
        return false;
    return SaveTextToFile(SaveText, path, FileManager());
}

} // namespace pellmoor
