#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace whittle {

class DragableController;
class DropPlaceManager;

// The table's drop places, their fill bar and the end of the table's level part. Its own object
// is the table top that turns to show the target place.
class PlacesManager : public Component {
public:
    Ref<Image> bar;
    std::vector<Ref<DropPlaceManager>> places;
    static Ref<PlacesManager> singleton;

    void Awake() override;
    void Update() override;

    void ActivePlaces(const DragableController& dragable);
    void StayPlaces();
    void EndCheck();
    void ProgressCheck();

private:
    void EndDragging();

    bool once = true;
};

}  // namespace whittle
