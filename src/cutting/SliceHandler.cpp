/*
 * After a slice, the first piece in the list becomes the lower one and the second the upper one,
 * each with its tag and its new parent. MeshPull later reads these tags to choose which way to
 * bend a piece.
 */
#include "cutting/SliceHandler.h"

#include "flow/Tags.h"
#include "platform/scene/Registry.h"

namespace whittle {
namespace {
void Hand(const Ref<Object>& piece, Tag tag, const Ref<Object>& parent) {
    // A piece may already be gone; the other one is still handed over.
    if (!piece.alive()) return;
    piece->tag = tag;
    piece->transform().SetParent(parent.alive() ? &parent->transform() : nullptr, true);
}
}  // namespace

void SliceHandler::OnSliced(const std::vector<Ref<Object>>& pieces) {
    // With fewer than two pieces nothing was parted, so tags and parents stay as they are.
    if (pieces.size() < 2) return;
    Hand(pieces[0], Tags::DownCutted, parentOne);
    Hand(pieces[1], Tags::UpCutted, parentTwo);
}

WHITTLE_COMPONENT(SliceHandler) {
    type.Field("parentOne", &SliceHandler::parentOne)
        .Field("parentTwo", &SliceHandler::parentTwo)
        .Field("knife", &SliceHandler::knife)
        .Check([](const SliceHandler& h, const SceneCheck& s) {
            if (!h.object().Get<Sliceable>()) s.Fail("", "needs a Sliceable on its object");
            if (!h.parentOne.alive()) s.Fail("parentOne", "needs a reference, found none");
            if (!h.parentTwo.alive()) s.Fail("parentTwo", "needs a reference, found none");
        });
}

}  // namespace whittle
