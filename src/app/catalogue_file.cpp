#include "app/catalogue_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <fmt/format.h>

#include "drawing/windows1252.h"
#include "plates/rete/star_catalogue.h"

namespace tq {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Refuses `result` for the system's error `error`.
void refuseUnreadable(CatalogueText& result, int error)
{
    result.problem = std::generic_category().message(error);
    result.refusal = CatalogueRefusal::unreadable;
    result.error = std::error_code(error, std::generic_category());
}

std::string sizeProblem()
{
    return fmt::format("the catalogue is larger than {} MiB, the most a rete can take", kCatalogueSizeLimit >> 20);
}

// The catalogue in the page's encoding, or why it cannot be converted.
// Refuses `result` for the character `c` at byte `offset` of `text`.
void refuseUnshowable(CatalogueText& result, std::string_view text, std::size_t offset, char32_t c)
{
    const std::string_view before = text.substr(0, offset);
    const auto line = 1 + std::count(before.begin(), before.end(), '\n');
    result.problem = fmt::format("line {} holds the character {}, which the page font cannot show", line,
                                 describeCharacter(c));
    result.refusal = CatalogueRefusal::unshowable;
    result.line = line;
    result.character = c;
}

// The catalogue in the page's encoding, or why it cannot be converted.
// Control codes other than the file's own spacing reach no page: a name
// holding one would draw a byte that shows nothing, or act on a terminal.
CatalogueText convertedCatalogue(std::string bytes)
{
    CatalogueText result;
    if (std::string_view text = bytes; isUtf8(text)) {
        if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
        if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
            Windows1252Text converted = utf8ToWindows1252(text, Controls::fileSpacing);
            if (converted.unshowable)
                refuseUnshowable(result, text, converted.offset, *converted.unshowable);
            else
                result.bytes = std::move(converted.text);
            return result;
        }
        if (text.size() != bytes.size()) bytes.erase(0, kByteOrderMark.size());
    }
    // ASCII, or Windows-1252 already: kept byte for byte.
    if (const std::optional<std::size_t> at = firstRefusedControl(bytes, Controls::fileSpacing)) {
        refuseUnshowable(result, bytes, *at, static_cast<unsigned char>(bytes[*at]));
        return result;
    }
    result.bytes = std::move(bytes);
    return result;
}

}  // namespace

CatalogueText decodeCatalogue(std::string bytes)
{
    CatalogueText result = convertedCatalogue(std::move(bytes));
    if (result.refusal != CatalogueRefusal::none) return result;
    // Reading stops at the first record that is not six numbers, so a
    // catalogue draws a star only if its first record is one.
    CatalogueCursor in{.text = result.bytes};
    StarRecord first;
    const RecordRead read = readStarRecord(in, first);
    if (hasSixNumbers(read)) return result;
    result.refusal = CatalogueRefusal::noStar;
    result.line = read == RecordRead::endOfCatalogue ? 0 : 1;
    result.problem = read == RecordRead::endOfCatalogue
                         ? "it holds no star record (it is empty)"
                         : "not one star can be read from it: its first record is not six numbers "
                           "(drawFlag ra dec magnitude lineFlag labelFlag), and reading stops there";
    result.bytes.clear();
    return result;
}

namespace {

// Waits until a named pipe has data or its writer has gone, for at most
// `patience`. Whether it has.
bool pipeReady(int fd, std::chrono::milliseconds patience)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + patience;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        pollfd waiting{.fd = fd, .events = POLLIN, .revents = 0};
        const int ready =
            ::poll(&waiting, 1, static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0)));
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

}  // namespace

CatalogueText readCatalogueFile(const std::filesystem::path& path, std::chrono::milliseconds patience)
{
    CatalogueText result;
    // Without blocking: a named pipe opened to read waits for a writer,
    // forever when none comes.
    int fd = -1;
    do fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        refuseUnreadable(result, errno);
        return result;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        refuseUnreadable(result, errno);
        ::close(fd);
        return result;
    }
    if (S_ISDIR(status.st_mode)) {
        result.problem = "it is a folder";
        result.refusal = CatalogueRefusal::folder;
        ::close(fd);
        return result;
    }
    if (S_ISREG(status.st_mode) && static_cast<std::uintmax_t>(status.st_size) > kCatalogueSizeLimit) {
        result.problem = sizeProblem();
        result.refusal = CatalogueRefusal::tooLarge;
        ::close(fd);
        return result;
    }
    // A pipe without a writer reads as empty at once: its first byte is
    // waited for, for a bounded time; then it is read as any file.
    if (S_ISFIFO(status.st_mode) && !pipeReady(fd, patience)) {
        result.problem = fmt::format("no data came through the named pipe within {} s; nothing is writing to it",
                                     std::chrono::duration<double>(patience).count());
        result.refusal = CatalogueRefusal::silentPipe;
        ::close(fd);
        return result;
    }
    // A pipe stays non-blocking, so that every wait for its next data is
    // bounded as the wait for its first; anything else is read blocking.
    const bool pipe = S_ISFIFO(status.st_mode);
    const int flags = pipe ? 0 : ::fcntl(fd, F_GETFL);
    if (flags == -1 || (!pipe && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1)) {
        refuseUnreadable(result, errno);
        ::close(fd);
        return result;
    }

    // A pipe tells no size: read up to one byte beyond the limit.
    std::string bytes;
    bytes.resize(S_ISREG(status.st_mode) ? static_cast<std::size_t>(status.st_size) + 1 : std::size_t{64} << 10);
    std::size_t size = 0;
    for (;;) {
        if (size == bytes.size()) bytes.resize(std::min(bytes.size() * 2, kCatalogueSizeLimit + 1));
        const ssize_t n = ::read(fd, bytes.data() + size, bytes.size() - size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && pipe && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (pipeReady(fd, patience)) continue;
            result.problem = fmt::format(
                "the named pipe stopped sending data for {} s before its end; whatever writes to it has stalled",
                std::chrono::duration<double>(patience).count());
            result.refusal = CatalogueRefusal::stalledPipe;
            ::close(fd);
            return result;
        }
        if (n < 0) {
            refuseUnreadable(result, errno);
            ::close(fd);
            return result;
        }
        if (n == 0) break;
        size += static_cast<std::size_t>(n);
        if (size > kCatalogueSizeLimit) {
            result.problem = sizeProblem();
            result.refusal = CatalogueRefusal::tooLarge;
            ::close(fd);
            return result;
        }
    }
    ::close(fd);
    bytes.resize(size);
    return decodeCatalogue(std::move(bytes));
}

}  // namespace tq
