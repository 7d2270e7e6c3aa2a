#pragma once
#include "platform/core/NameId.h"

namespace whittle {

// The tags the game's code looks for, each turned into its id once. Scenes may only use the tags
// assets/build.json lists, so each of these is listed there too (a test holds to that).
struct Tags {
    static inline const Tag Fruit = "Fruit";
    static inline const Tag Knife = "Knife";
    static inline const Tag UpCutted = "UpCutted";
    static inline const Tag DownCutted = "DownCutted";
    static inline const Tag Animating = "Animating";
    static inline const Tag UpAdded = "UpAdded";
    static inline const Tag Gratable = "Gratable";
    static inline const Tag Line = "Line";
    static inline const Tag Carvable = "Carvable";
    static inline const Tag DropPlace = "DropPlace";
};

}  // namespace whittle
