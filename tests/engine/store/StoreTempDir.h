/*
 * Ties a uniquely named directory under the system temp path to one object's lifetime and hands
 * out paths in it as plain strings.
 */
#pragma once
// A fresh directory per test, removed again afterwards, so stores never meet between tests.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace EngineTests {

class StoreTempDir {
public:
    StoreTempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kvstore-XXXXXX").string();
        // mkdtemp writes the generated name over the XXXXXX, so it needs a writable,
        // NUL-terminated copy.
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (mkdtemp(buffer.data())) root = buffer.data();
    }
    ~StoreTempDir() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        if (!root.empty()) std::filesystem::remove_all(root, ec);
    }
    StoreTempDir(const StoreTempDir&) = delete;
    StoreTempDir& operator=(const StoreTempDir&) = delete;

    std::string File(const std::string& name) const { return (root / name).string(); }
    std::string Root() const { return root.string(); }

private:
    std::filesystem::path root;
};

}  // namespace EngineTests
