/*
 * Evaluates a vector curve by handing its keys to Sample.
 */
#include "engine/assets/CurveVector.h"

#include "engine/object/ClassBuilder.h"

namespace engine
{

DEFINE_CLASS(UCurveVector)

FVector UCurveVector::GetVectorValue(float time) const
{
    return Sample(Keys, time);
}

} // namespace engine
