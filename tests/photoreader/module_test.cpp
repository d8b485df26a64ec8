// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The photo module as the program loads it: found where the program looks
// (beside the program's folder), by its entry point's name, and run.
#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "photoreading.h"

namespace {

std::filesystem::path ModulePath()
{
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    return program.parent_path() / OHMTRAIL_PHOTO_MODULE;
}

TEST(PhotoModule, LoadsByItsPathAndSymbolAndReads)
{
    const auto path = ModulePath();
    void *module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    auto read = reinterpret_cast<photo::ReadPhotoFunction>(dlsym(module, photo::kReadPhotoSymbol));
    ASSERT_NE(read, nullptr) << dlerror();

    // A white frame: read, and found blank.
    std::vector<std::uint8_t> white(64 * 48 * 3, 255);
    photo::Request request;
    request.image = {white.data(), 64, 48, 64 * 3};
    photo::Result result;
    result.failure = photo::Failure::None;
    read(&request, &result);
    EXPECT_EQ(result.failure, photo::Failure::Blank);
    EXPECT_TRUE(result.readings.empty());
    dlclose(module);
}

TEST(PhotoModule, ExportsNothingButItsEntryPoint)
{
    void *module = dlopen(ModulePath().c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    // The reader itself and the core it links stay inside.
    EXPECT_EQ(dlsym(module, "_ZN5photo9ReadPhotoERKNS_7RequestE"), nullptr);
    EXPECT_EQ(dlsym(module, "_ZN9colorcode7ValueOfERKNS_7ReadingE"), nullptr);
    dlclose(module);
}

}  // namespace
