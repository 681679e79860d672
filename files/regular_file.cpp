// What every system shares: a file moves from one owner to the next and closes once.
#include "files/regular_file.h"

#include <utility>

namespace zelvo {

RegularFile::~RegularFile() { close(); }

RegularFile::RegularFile(RegularFile&& other) noexcept { *this = std::move(other); }

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
    if (this != &other) {
        close();
        handle_ = std::exchange(other.handle_, -1);
        opening_ = std::exchange(other.opening_, FileOpening::missing);
        failure_ = std::move(other.failure_);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

} // namespace zelvo
