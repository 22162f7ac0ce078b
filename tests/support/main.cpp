// SPDX-License-Identifier: Zlib
#include <gtest/gtest.h>

#include <allegro.h>

// Every test runs against a real Allegro, installed once without any hardware drivers. Bitmaps are
// memory bitmaps and the mouse state is set directly, as a mouse driver would set it.
class AllegroEnvironment : public testing::Environment {
public:
    void SetUp() override {
        ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, atexit), 0) << allegro_error;
    }
};

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new AllegroEnvironment);
    return RUN_ALL_TESTS();
}
END_OF_MAIN()
