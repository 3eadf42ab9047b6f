#pragma once
// The picture archives the data tools shipped, read for a test: into a
// table of the suite's own once (ShippedArchiveSuite), or into the game's
// table for each test (ShippedArchivesPerTest). Either way the tests run
// with the built game folder as the install folder.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "shell/archive/archive.h"
#include "support/test_env.h"

namespace testsupport {

class ShippedArchiveSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        platform::SetInstallFolder(testenv::GameDir());
        ASSERT_TRUE(LoadArchiveIndexes(table_));
    }
    static void TearDownTestSuite() { platform::ResetFolders(); }
    void SetUp() override { platform::SetInstallFolder(testenv::GameDir()); }

    static inline ArchiveTable table_;
};

class ShippedArchivesPerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetInstallFolder(testenv::GameDir());
        ASSERT_TRUE(LoadArchiveIndexes());
    }
    void TearDown() override {
        FreeArchiveIndexes();
        platform::ResetFolders();
    }
};

}  // namespace testsupport
