/*
 * Gives each test an empty global store, a host of its own that logs events, and a folder on disk.
 * SetUp installs the host before it resets the store and allocates the index; TearDown resets the
 * store while that host is still in place, then puts the previous one back and deletes the folder.
 * Files are written and read in binary mode, so byte positions in the index hold for the text that
 * slurp returns.
 */
#pragma once
// A store with memory windows and files in a fresh temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "store/gfile.h"
#include "memory/memoryhost.h"
#include "store/memviews.h"

class StoreTest : public ::testing::Test {
protected:
    platform::MemoryHost host;
    platform::Host* oldHost = nullptr;
    MemoryViews views;
    std::filesystem::path dir;

    void SetUp() override {
        oldHost = platform::setHost(&host);
        zResetStore();
        ASSERT_EQ(zAllocGameIndex(), 1);
        // Process id and test name together keep test programs running at the same time, and tests
        // within one program, out of each other's folders.
        dir = std::filesystem::temp_directory_path() /
              ("corvane-store-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        zResetStore();
        platform::setHost(oldHost);
        std::filesystem::remove_all(dir);
    }

    std::string write(const std::string& name, const std::string& bytes) {
        std::filesystem::path p = dir / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }

    static std::string slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The bytes of entry i as the index places them in the file.
    static std::string gameText(const std::string& file, int i) {
        const tagTextGame* e = zInxEntry(i);
        return file.substr(static_cast<std::size_t>(e->startpos), static_cast<std::size_t>(e->size));
    }

    std::vector<std::string> boxes() const {
        std::vector<std::string> out;
        for (const auto& e : host.eventsOf(platform::HostEvent::MessageBox)) out.push_back(e.text);
        return out;
    }
};
