/*
 * Checks that using an unset or dead Ref ends the process with a message that names the type and
 * tells the two cases apart.
 */
#include <gtest/gtest.h>

#include "flow/DataManager.h"
#include "platform/core/Ref.h"
#include "support/TestWorld.h"

namespace whittle::test {
namespace {

using RefFailure = TestWorld;

TEST_F(RefFailure, ANeverSetReferenceNamesItsTypeReadablyAndSaysItWasNeverSet) {
    Ref<DataManager> never;
    // The statement runs in a child process, so its death does not end the test run.
    EXPECT_DEATH(never->NextLevel(), "a Ref<DataManager> was used, but it was never set");
}

TEST_F(RefFailure, ADeadReferenceNamesItsTypeReadablyAndSaysItWasDestroyed) {
    Object& holder = Make("data");
    Ref<Object> gone = holder;
    Destroy(holder);
    EXPECT_DEATH(gone->SetActive(true), "a Ref<Object> was used after its Object was destroyed");
}

TEST(ReadableTypeName, DropsOurNamespaceAndKeepsOthers) {
    EXPECT_EQ(ReadableTypeName(typeid(DataManager).name()), "DataManager");
    EXPECT_EQ(ReadableTypeName(typeid(std::string).name()).rfind("std::", 0), 0u);
    // Text that cannot be demangled comes back unchanged.
    EXPECT_EQ(ReadableTypeName("not a mangled name"), "not a mangled name");
}

}  // namespace
}  // namespace whittle::test
