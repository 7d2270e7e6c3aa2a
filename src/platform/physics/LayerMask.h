#pragma once
#include <initializer_list>
#include <string>
#include <vector>

namespace whittle {

// A set of layer names for ray casts.
class LayerMask {
public:
    static LayerMask Everything();
    // Every layer but "Ignore Raycast".
    static LayerMask Default();
    static LayerMask Of(std::initializer_list<std::string> layerNames);

    bool Contains(const std::string& layer) const;

private:
    bool allBut_ = false;  // names are the left-out layers; otherwise the only ones in
    std::vector<std::string> names_;
};

}  // namespace whittle
