/*
 * Evaluates a float curve by handing its keys to Sample.
 */
#include "engine/assets/CurveFloat.h"

#include "engine/object/ClassBuilder.h"

namespace engine
{

DEFINE_CLASS(UCurveFloat)

float UCurveFloat::GetFloatValue(float time) const
{
    return Sample(Keys, time);
}

} // namespace engine
