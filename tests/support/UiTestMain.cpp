#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

// A test keeps its files in its own temporary folder. A file that appears or changes in the working
// folder was written where the program was started, from an empty or relative folder: the tests
// that ended with it are named, and the run fails at its end.
class WorkingFolderWatch : public ::testing::EmptyTestEventListener, public ::testing::Environment {
  public:
    WorkingFolderWatch() : m_folder(std::filesystem::current_path()), m_seen(Look()) {}

    void OnTestEnd(const ::testing::TestInfo& info) override {
        std::map<std::string, std::filesystem::file_time_type> now = Look();
        std::string written;
        for (const auto& [name, time] : now) {
            const auto before = m_seen.find(name);
            if (before == m_seen.end() || before->second != time) written += " " + name;
        }
        if (!written.empty())
            m_faults.push_back(std::string(info.test_suite_name()) + "." + info.name() + " left" + written);
        m_seen = std::move(now);
    }

    void TearDown() override {
        for (const std::string& fault : m_faults)
            ADD_FAILURE() << "A test wrote into the working folder " << m_folder << ": " << fault;
    }

  private:
    // The folder the run started in, also while a test works in another.
    std::map<std::string, std::filesystem::file_time_type> Look() const {
        std::map<std::string, std::filesystem::file_time_type> entries;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder, ec)) {
            std::error_code timeError;
            entries[entry.path().filename().string()] = entry.last_write_time(timeError);
        }
        return entries;
    }

    std::filesystem::path m_folder;
    std::map<std::string, std::filesystem::file_time_type> m_seen;
    std::vector<std::string> m_faults;
};

}  // namespace

// Widget tests need one QApplication; they run on the offscreen platform.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // Environments are owned by gtest; the listener list holds the same object, released first.
    auto* watch = new WorkingFolderWatch;
    ::testing::AddGlobalTestEnvironment(watch);
    ::testing::UnitTest::GetInstance()->listeners().Append(watch);
    const int result = RUN_ALL_TESTS();
    ::testing::UnitTest::GetInstance()->listeners().Release(watch);
    return result;
}
