#include "support/ReadOnlyPath.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <utility>

namespace ovanta::test {
namespace {

// Capabilities are per thread on Linux; only the effective set is changed, so the permitted one
// lets the destructor raise it again.
bool SetDacOverride(bool on) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0) return false;
    const auto bit = 1u << CAP_DAC_OVERRIDE;
    const bool wasOn = (data[0].effective & bit) != 0;
    if (on)
        data[0].effective |= bit & data[0].permitted;
    else
        data[0].effective &= ~bit;
    return syscall(SYS_capset, &header, data) == 0 && wasOn != on;
}

}  // namespace

ReadOnlyPath::ReadOnlyPath(std::filesystem::path path)
    : m_path(std::move(path)), m_perms(std::filesystem::status(m_path).permissions()) {
    using std::filesystem::perms;
    std::filesystem::permissions(m_path,
                                 m_perms & ~(perms::owner_write | perms::group_write | perms::others_write));
    m_overrideLowered = SetDacOverride(false);
}

ReadOnlyPath::~ReadOnlyPath() {
    if (m_overrideLowered) SetDacOverride(true);
    std::error_code ec;
    std::filesystem::permissions(m_path, m_perms, ec);
}

}  // namespace ovanta::test
