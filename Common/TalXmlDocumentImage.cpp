// The image of a document's records: what the scan of a file built, kept in
// the user's cache under the digest and size of the file's bytes, so that
// the next run that reads the same bytes takes the records as they are
// instead of scanning the file again. The views of the records are kept as
// places in the file's bytes, or as the texts with references replaced that
// the image holds itself.
//
// An image is taken only whole: its own digest must match, every record
// must lie within the file's bytes and its lists, and every link must point
// forward in document order, as the scan makes them (so no walk of the
// records can loop). An image that is not so is set aside, and the file is
// scanned as if there were none.

#include "Common/TalXmlDocument.h"

#include "Common/FileDigest.h"
#include "Common/UserCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xxhash.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <unordered_map>

namespace {

// The digests of an image: of the file's bytes, and of the image itself.
std::uint64_t DigestOf(const char* data, std::size_t size) {
    return XXH64(data, size, 0);
}

// Files smaller than this are scanned again: reading their image would cost
// about what the scan does.
constexpr std::size_t kImageFromSize = 8192;

constexpr char kMagic[8] = {'K', 'X', 'D', 'O', 'C', 'I', 'M', 'G'};
constexpr std::uint32_t kVersion = 1;
constexpr std::uint32_t kByteOrder = 0x01020304;
constexpr std::uint32_t kNone = UINT32_MAX;
// A view's place: an offset into the file's bytes, or with this bit the
// index of a text the image holds.
constexpr std::uint32_t kHeldText = 0x80000000u;

struct Header {
    char magic[8];
    std::uint32_t version;
    std::uint32_t byteOrder;
    std::uint64_t sourceSize;
    std::uint64_t sourceDigest;
    std::uint32_t elements;
    std::uint32_t attributes;
    std::uint32_t pieces;
    std::uint32_t texts;
    std::uint64_t textBytes;
    std::uint64_t payloadDigest; // of everything after the header
};
static_assert(sizeof(Header) == 64, "the image's header has no padding");

// What an image holds per record, after the header, in this order.
constexpr std::size_t kElementWords = 8; // name (offset, length), attributes (first, count),
                                         // first child, next sibling, pieces (first, last)
constexpr std::size_t kAttributeWords = 4; // name (offset, length), value (place, length)
constexpr std::size_t kPieceWords = 3;     // text (place, length), next piece

void Put(std::string& out, std::uint32_t word) {
    out.append(reinterpret_cast<const char*>(&word), sizeof word);
}

// The image's bytes read whole, in room of their own.
struct ImageBytes {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
};

// The image's bytes: a regular file of at least a header and at most what
// an image of a file of sourceSize bytes can hold (every record takes a few
// bytes of the file, every held text fewer than it replaces). The room is
// not cleared first: the read fills all of it, or the image is not taken.
bool ReadImage(const std::string& path, std::uint64_t sourceSize, ImageBytes& bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    const std::uint64_t largest = sizeof(Header) + 32 * sourceSize;
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= off_t(sizeof(Header)) &&
              std::uint64_t(info.st_size) <= largest;
    if (ok) {
        bytes.size = std::size_t(info.st_size);
        bytes.data.reset(new char[bytes.size]);
        std::size_t done = 0;
        while (ok && done < bytes.size) {
            const ssize_t n = ::read(fd, bytes.data.get() + done, bytes.size - done);
            if (n < 0 && errno == EINTR)
                continue;
            ok = n > 0;
            if (ok)
                done += std::size_t(n);
        }
    }
    ::close(fd);
    return ok;
}

} // namespace

std::string CTalXmlDocument::ImageFile(std::uint64_t& digest) const {
    const std::size_t size = m_bytes->size();
    if (size < kImageFromSize || size >= kHeldText)
        return {};
    const std::string folder = UserCacheFolder();
    if (folder.empty())
        return {};
    digest = DigestOf(m_bytes->data(), size);
    return folder + "/documents/" + DigestText(digest) + "-" + std::to_string(size) + ".xdoc";
}

std::string CTalXmlDocument::MakeImage(std::uint64_t digest) const {
    const char* const begin = m_bytes->data();
    const std::size_t size = m_bytes->size();
    std::unordered_map<const char*, std::uint32_t> held;
    std::uint64_t textBytes = 0;
    for (const std::string& text : m_texts) {
        held.emplace(text.data(), std::uint32_t(held.size()));
        textBytes += text.size();
    }
    // A view into the file's bytes, or one of the texts with references
    // replaced; a view of neither (none is made) leaves no image.
    bool placed = true;
    const auto place = [&](std::string_view view) -> std::uint32_t {
        if (view.data() >= begin && view.data() + view.size() <= begin + size)
            return std::uint32_t(view.data() - begin);
        const auto found = held.find(view.data());
        if (found == held.end() || view.size() != m_texts[found->second].size()) {
            placed = false;
            return kNone;
        }
        return kHeldText | found->second;
    };

    std::string payload;
    payload.reserve(m_elements.size() * kElementWords * 4 + m_attributes.size() * kAttributeWords * 4 +
                    m_pieces.size() * kPieceWords * 4 + m_texts.size() * 4 + std::size_t(textBytes));
    for (const Element& element : m_elements) {
        Put(payload, place(element.name));
        Put(payload, std::uint32_t(element.name.size()));
        Put(payload, element.firstAttribute);
        Put(payload, element.attributeCount);
        Put(payload, element.firstChild);
        Put(payload, element.nextSibling);
        Put(payload, element.firstPiece);
        Put(payload, element.lastPiece);
    }
    for (const Attribute& attribute : m_attributes) {
        Put(payload, place(attribute.name));
        Put(payload, std::uint32_t(attribute.name.size()));
        Put(payload, place(attribute.value));
        Put(payload, std::uint32_t(attribute.value.size()));
    }
    for (const Piece& piece : m_pieces) {
        Put(payload, place(piece.text));
        Put(payload, std::uint32_t(piece.text.size()));
        Put(payload, piece.next);
    }
    for (const std::string& text : m_texts)
        Put(payload, std::uint32_t(text.size()));
    for (const std::string& text : m_texts)
        payload += text;
    if (!placed)
        return {};

    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.version = kVersion;
    header.byteOrder = kByteOrder;
    header.sourceSize = size;
    header.sourceDigest = digest;
    header.elements = std::uint32_t(m_elements.size());
    header.attributes = std::uint32_t(m_attributes.size());
    header.pieces = std::uint32_t(m_pieces.size());
    header.texts = std::uint32_t(m_texts.size());
    header.textBytes = textBytes;
    header.payloadDigest = DigestOf(payload.data(), payload.size());
    std::string image(reinterpret_cast<const char*>(&header), sizeof header);
    image += payload;
    return image;
}

bool CTalXmlDocument::LoadImage(const std::string& imageFile, std::uint64_t digest) {
    ImageBytes image;
    if (!ReadImage(imageFile, m_bytes->size(), image))
        return false;
    Header header;
    std::memcpy(&header, image.data.get(), sizeof header);
    const std::size_t size = m_bytes->size();
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.version != kVersion ||
        header.byteOrder != kByteOrder || header.sourceSize != size || header.sourceDigest != digest)
        return false;
    const std::uint64_t words = std::uint64_t(header.elements) * kElementWords +
                                std::uint64_t(header.attributes) * kAttributeWords +
                                std::uint64_t(header.pieces) * kPieceWords + header.texts;
    const char* const payload = image.data.get() + sizeof header;
    const std::size_t payloadSize = image.size - sizeof header;
    if (words > payloadSize / 4 || words * 4 + header.textBytes != payloadSize ||
        DigestOf(payload, payloadSize) != header.payloadDigest)
        return false;

    // The held texts first: views of the records point into them.
    const char* const begin = m_bytes->data();
    std::deque<std::string> texts;
    std::vector<std::string_view> taken;
    taken.reserve(header.texts);
    const char* length = payload + (words - header.texts) * 4;
    const char* text = payload + words * 4;
    std::uint64_t left = header.textBytes;
    for (std::uint32_t i = 0; i < header.texts; ++i, length += 4) {
        std::uint32_t bytes;
        std::memcpy(&bytes, length, sizeof bytes);
        if (bytes > left)
            return false;
        taken.push_back(texts.emplace_back(text, bytes));
        text += bytes;
        left -= bytes;
    }
    if (left != 0)
        return false;

    // A view of a record: into the file's bytes, or a held text whole.
    const auto view = [&](std::uint32_t place, std::uint32_t length, std::string_view& out)
                          __attribute__((always_inline)) {
        if (!(place & kHeldText)) {
            if (std::uint64_t(place) + length > size)
                return false;
            out = std::string_view(begin + place, length);
            return true;
        }
        const std::uint32_t index = place & ~kHeldText;
        if (index >= taken.size() || taken[index].size() != length)
            return false;
        out = taken[index];
        return true;
    };
    // A name: a view into the file's bytes, never empty.
    const auto name = [&](const std::uint32_t* word, std::string_view& out) __attribute__((always_inline)) {
        return word[1] != 0 && !(word[0] & kHeldText) && view(word[0], word[1], out);
    };
    // A link to a later record of a list of count, or none.
    const auto forward = [](std::uint32_t link, std::size_t from, std::size_t count) __attribute__((always_inline)) {
        return link == kNone || (link > from && link < count);
    };

    const char* at = payload;
    const std::size_t elementCount = header.elements;
    const std::size_t attributeCount = header.attributes;
    const std::size_t pieceCount = header.pieces;
    std::vector<Element> elements;
    std::vector<Attribute> attributes;
    std::vector<Piece> pieces;
    elements.reserve(elementCount);
    attributes.reserve(attributeCount);
    pieces.reserve(pieceCount);
    std::uint32_t word[kElementWords];
    for (std::size_t i = 0; i < elementCount; ++i, at += sizeof word) {
        std::memcpy(word, at, sizeof word);
        Element& element = elements.emplace_back();
        element.firstAttribute = word[2];
        element.attributeCount = word[3];
        element.firstChild = word[4];
        element.nextSibling = word[5];
        element.firstPiece = word[6];
        element.lastPiece = word[7];
        const bool noPieces = word[6] == kNone;
        if (!name(word, element.name) || std::uint64_t(word[2]) + word[3] > attributeCount ||
            !forward(word[4], i, elementCount) || !forward(word[5], i, elementCount) ||
            noPieces != (word[7] == kNone) || (!noPieces && (word[7] >= pieceCount || word[7] < word[6])))
            return false;
    }
    for (std::size_t i = 0; i < attributeCount; ++i, at += kAttributeWords * 4) {
        std::memcpy(word, at, kAttributeWords * 4);
        Attribute& attribute = attributes.emplace_back();
        if (!name(word, attribute.name) || !view(word[2], word[3], attribute.value))
            return false;
    }
    for (std::size_t i = 0; i < pieceCount; ++i, at += kPieceWords * 4) {
        std::memcpy(word, at, kPieceWords * 4);
        Piece& piece = pieces.emplace_back();
        piece.next = word[2];
        if (!view(word[0], word[1], piece.text) || !forward(word[2], i, pieceCount))
            return false;
    }
    // An element's text is its first piece until it is asked for whole.
    for (Element& element : elements)
        if (element.firstPiece != kNone)
            element.text = pieces[element.firstPiece].text;

    m_elements = std::move(elements);
    m_attributes = std::move(attributes);
    m_pieces = std::move(pieces);
    m_texts = std::move(texts);
    return true;
}
