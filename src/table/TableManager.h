#pragma once
#include "flow/PartManager.h"

namespace whittle {

// The table's level part: the pieces of the strip are dragged onto the table's places.
class TableManager : public PartManager {
public:
    Ref<Object> beet;
    static Ref<TableManager> singleton;

    void Awake() override;
    void Activate() override;
    void Deactivate() override;
};

}  // namespace whittle
