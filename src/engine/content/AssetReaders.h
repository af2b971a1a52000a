#pragma once

#include "engine/assets/CurveFloat.h"
#include "engine/assets/CurveVector.h"
#include "engine/assets/StaticMesh.h"
#include "engine/assets/TextureRenderTarget2D.h"
#include "engine/content/ContentNode.h"

// Each fills a new asset from its file, or throws ContentError. Blueprints and maps have theirs beside their classes.
namespace engine
{

void Read(UCurveFloat& curve, const ContentNode& file);
void Read(UCurveVector& curve, const ContentNode& file);
void Read(UStaticMesh& mesh, const ContentNode& file);
void Read(UTextureRenderTarget2D& target, const ContentNode& file);

} // namespace engine
