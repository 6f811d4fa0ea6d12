#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace ovanta::testing {

// A scratch folder of its own for one test, under the system's temporary folder, removed when it
// goes out of scope. (OVANTA_TEST_OUTPUT is for pictures a person looks at, not for scratch files.)
class TempFolder {
  public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "ovanta-test";
        if (info != nullptr) name += std::string("-") + info->test_suite_name() + "." + info->name();
        for (char& c : name)
            if (c == '/' || c == '\\') c = '_';
        // A random suffix keeps parallel runs and repeated folders of one test apart.
        std::random_device random;
        const std::filesystem::path root = std::filesystem::temp_directory_path();
        for (int attempt = 0; attempt < 100; ++attempt) {
            const auto candidate = root / (name + "-" + std::to_string(random()));
            std::error_code ec;
            if (std::filesystem::create_directory(candidate, ec)) {
                m_path = candidate;
                return;
            }
        }
        throw std::runtime_error("cannot make a temporary folder under " + root.string());
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

    void WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        // A fixture that was not written would make the test check the wrong thing: stop it here.
        const std::filesystem::path file = m_path / name;
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) throw std::runtime_error("cannot write the test file " + file.string());
    }
    std::vector<std::uint8_t> ReadFile(const std::string& name) const {
        std::ifstream in(m_path / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

  private:
    std::filesystem::path m_path;
};

}  // namespace ovanta::testing
