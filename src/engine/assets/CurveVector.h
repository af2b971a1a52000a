/*
 * An object that holds vector keys and interpolates between them on request.
 */
#pragma once

#include "engine/assets/CurveKeys.h"
#include "engine/object/Object.h"

namespace engine
{

class UCurveVector : public UObject
{
    DECLARE_CLASS(UObject)

    FVector GetVectorValue(float time) const;

    CurveKeys<FVector> Keys;
};

} // namespace engine
