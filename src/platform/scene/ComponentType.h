#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/scene/FieldCodec.h"
#include "platform/scene/SceneCheck.h"

namespace whittle {

// One field of a component type, as scene files name it.
struct FieldInfo {
    std::string name;
    std::function<void(Component&, const json&, const LoadContext&, const std::string& at)> read;
    std::function<void(const Component& from, Component& to, const CopyMap&)> copy;
    // For reference fields: the place ("" or "/2" in a list) of a reference that is not set.
    std::function<std::optional<std::string>(const Component&)> unsetReference;
};

// What the engine knows of a component type: how to make one, its fields and the operations
// that buttons may call. The same table serves the scene loader, copies and the inspector.
class ComponentType {
public:
    std::string name;
    std::type_index type = typeid(void);
    using Create = std::unique_ptr<Component> (*)();
    using IsA = bool (*)(const Component&);
    Create create = nullptr;  // null for abstract bases
    IsA isA = nullptr;
    std::type_index base = typeid(void);
    std::vector<FieldInfo> ownFields;
    std::vector<std::pair<std::string, std::function<void(Component&)>>> ownOperations;
    std::vector<std::function<void(const Component&, const SceneCheck&)>> ownChecks;

    // Own fields and those of the registered bases.
    std::vector<const FieldInfo*> fields() const;
    const FieldInfo* FindField(const std::string& fieldName) const;
    const std::function<void(Component&)>* FindOperation(const std::string& operation) const;
    const ComponentType* baseType() const;
    // Runs the checks of this type and its bases; throws SceneError.
    void Check(const Component& c, const SceneCheck& check) const;
};

}  // namespace whittle
