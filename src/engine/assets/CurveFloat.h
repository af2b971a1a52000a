/*
 * An object that holds float keys and interpolates between them on request.
 */
#pragma once

#include "engine/assets/CurveKeys.h"
#include "engine/object/Object.h"

namespace engine
{

class UCurveFloat : public UObject
{
    DECLARE_CLASS(UObject)

    float GetFloatValue(float time) const;

    CurveKeys<float> Keys;
};

} // namespace engine
