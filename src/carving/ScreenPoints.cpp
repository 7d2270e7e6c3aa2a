#include "carving/ScreenPoints.h"

#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"

namespace whittle {

float ScreenPoints::HalfWidth() { return static_cast<float>(Screen::width() / 2); }

float ScreenPoints::HalfHeight() { return static_cast<float>(Screen::height() / 2); }

vec3 ScreenPoints::Pointer() { return vec3(Input::position(), 0); }

vec3 ScreenPoints::ToWorld(const vec3& screen) { return Camera::main()->ScreenToWorldPoint(screen); }

}  // namespace whittle
