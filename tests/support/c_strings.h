// Strings as main, exec and spawn take them: an array of pointers to the
// characters of each, ended by a null pointer, kept with the strings.
#pragma once

#include <string>
#include <vector>

namespace test_support {

class CStrings {
  public:
    explicit CStrings(std::vector<std::string> words) : words_(std::move(words)) {
        for (std::string &word : words_)
            pointers_.push_back(word.data());
        pointers_.push_back(nullptr);
    }
    // The pointers lead into the strings kept here.
    CStrings(const CStrings &) = delete;
    CStrings &operator=(const CStrings &) = delete;

    int count() const { return static_cast<int>(words_.size()); }
    char **data() { return pointers_.data(); }

  private:
    std::vector<std::string> words_;
    std::vector<char *> pointers_;
};

}  // namespace test_support
