#pragma once
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/paint/DecalPainter.h"
#include "platform/paint/Paintable.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshGenerators.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "turning/BrushController.h"
#include "turning/MeshDeformer.h"
#include "turning/WoodTurningManager.h"

namespace whittle::test {

// A small lathe built in code: a blank of radius 0.5 along x about the world x axis, a flat brush
// point that starts clear of it at radius 1, the cut-ring decal, two chip effects and a level part
// with a hidden done button. The brush controller is there for its `Deforming` only.
struct LatheRig {
    Object* piece;
    Object* brushPoint;
    Object* doneButton;
    MeshDeformer* deformer;
    BrushController* controller;
    ParticleSystem* chips;
    WoodTurningManager* part;

    // `rings` and `segments` of the blank: the default is small; a large one splits its stamps and
    // normals over the job system's threads.
    explicit LatheRig(World& world, int rings = 21, int segments = 8) {
        Object& center = world.CreateObject("center");
        brushPoint = &world.CreateObject("brush point");
        brushPoint->transform().SetPosition({0, 0, -1});
        Object& decal = world.CreateObject("decal");
        decal.Add<DecalPainter>().size = vec3(0.05f, 4, 12);
        chips = &world.CreateObject("chips").Add<ParticleSystem>();
        chips->emitting = false;
        doneButton = &world.CreateObject("done");
        doneButton->SetActive(false);
        Object& carrier = world.CreateObject("carrier");
        controller = &carrier.Add<BrushController>();
        controller->SetEnabled(false);
        part = &world.CreateObject("part").Add<WoodTurningManager>();
        part->doneButton = doneButton;

        piece = &world.CreateObject("piece");
        piece->Add<MeshFilter>().sharedMesh =
            std::make_shared<Mesh>(MeshGenerators::LatheBlank(0.5f, 2, rings, segments));
        piece->Add<MeshRenderer>().sharedMaterials = {std::make_shared<Material>()};
        piece->Add<MeshCollider>();
        Paintable& paint = piece->Add<Paintable>();
        paint.textureWidth = paint.textureHeight = 64;
        paint.paintedSubMeshes = 1;
        deformer = &piece->Add<MeshDeformer>();
        deformer->SetEnabled(false);
        deformer->center = &center;
        deformer->brush = brushPoint;
        deformer->paintDirection = brushPoint;
        deformer->decal1 = decal.Get<DecalPainter>();
        deformer->particle1 = chips;
        deformer->manager = part;
        deformer->type = MeshDeformer::kFlatBrush;
        deformer->brushXDistance = 0.2f;
        deformer->lerpValue = 1;
        deformer->averageDistance = 0.15f;
        part->meshDeformer = deformer;
    }

    // The brush point at a radius that cuts the blank (or clears it), at x.
    void BrushAt(float radius, float x = 0) { brushPoint->transform().SetPosition({x, 0, -radius}); }
};

}  // namespace whittle::test
