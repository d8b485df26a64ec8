// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exifmodel.h"

#include <string_view>

namespace photo {
namespace {

constexpr std::uint16_t kModelTag = 0x0110;
constexpr std::uint16_t kAsciiType = 2;
constexpr std::uint8_t kApp1 = 0xE1;
constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr std::uint8_t kEndOfImage = 0xD9;
// The length is given because the literal holds NULs: taken as a plain C string it would end after
// "Exif".
constexpr std::string_view kExifHeader{"Exif\0\0", 6};

// The TIFF block inside APP1, read in its own byte order; every read checked
// against the block's end.
class Tiff {
public:
    explicit Tiff(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // Must succeed before U16 or U32 is used on the block: it sets the order they read in, and the
    // 42 is itself read in that order.
    bool ReadOrder() {
        if (bytes_.size() < 8) return false;
        if (bytes_[0] == 'I' && bytes_[1] == 'I') little_ = true;
        else if (bytes_[0] == 'M' && bytes_[1] == 'M') little_ = false;
        else return false;
        return U16(2) == 42;
    }
    std::optional<std::uint32_t> U16(std::size_t at) const {
        if (at + 2 > bytes_.size()) return std::nullopt;
        const std::uint32_t a = bytes_[at], b = bytes_[at + 1];
        // The bytes 01 10 give 0x1001 in little-endian order and 0x0110 in big-endian order.
        return little_ ? a | b << 8 : a << 8 | b;
    }
    std::optional<std::uint32_t> U32(std::size_t at) const {
        const auto low = U16(little_ ? at : at + 2), high = U16(little_ ? at + 2 : at);
        if (!low || !high) return std::nullopt;
        return *low | *high << 16;
    }
    std::span<const std::uint8_t> Bytes() const { return bytes_; }

private:
    std::span<const std::uint8_t> bytes_;
    bool little_ = true;
};

std::optional<std::string> ModelIn(std::span<const std::uint8_t> exif) {
    Tiff tiff(exif);
    if (!tiff.ReadOrder()) return std::nullopt;
    const auto ifd = tiff.U32(4);
    if (!ifd) return std::nullopt;
    const auto entries = tiff.U16(*ifd);
    if (!entries) return std::nullopt;
    // An entry is 12 bytes: tag (2), type (2), count (4), value or offset (4). A count of entries
    // larger than the block holds ends at the first read past its end, with no model.
    for (std::uint32_t i = 0; i < *entries; ++i) {
        const std::size_t entry = *ifd + 2 + std::size_t{12} * i;
        const auto tag = tiff.U16(entry), type = tiff.U16(entry + 2);
        const auto count = tiff.U32(entry + 4);
        if (!tag || !type || !count) return std::nullopt;
        if (*tag != kModelTag) continue;
        if (*type != kAsciiType) return std::nullopt;
        // Up to four bytes stand in the entry itself, longer texts elsewhere.
        std::size_t at = entry + 8;
        if (*count > 4) {
            // Counted from the start of the TIFF block, as the directory's own offset is, not from
            // the start of the file.
            const auto offset = tiff.U32(entry + 8);
            if (!offset) return std::nullopt;
            at = *offset;
        }
        // `at` is checked first so that the subtraction can't wrap round. In a block of 100 bytes,
        // a text of 20 at 90 is refused, as only 10 are left.
        if (at > tiff.Bytes().size() || *count > tiff.Bytes().size() - at) return std::nullopt;
        std::string model(reinterpret_cast<const char *>(tiff.Bytes().data() + at), *count);
        // Without a NUL, find gives npos and the whole text stays.
        model = model.substr(0, model.find('\0'));
        while (!model.empty() && model.back() == ' ') model.pop_back();
        if (model.empty()) return std::nullopt;
        return model;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CameraModel(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return std::nullopt;
    // Segment by segment (a marker, then a big-endian length that counts
    // itself), up to the image data.
    std::size_t at = 2;
    // Four bytes are needed at each step: two of marker, two of length.
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF) return std::nullopt;
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == kStartOfScan || marker == kEndOfImage) return std::nullopt;
        const std::size_t length = std::size_t{bytes[at + 2]} << 8 | bytes[at + 3];
        // A length below 2 would not cover its own two bytes, and `length - 2` below would wrap
        // round.
        if (length < 2 || at + 2 + length > bytes.size()) return std::nullopt;
        const auto segment = bytes.subspan(at + 4, length - 2);
        // APP1 also carries other data, such as XMP, so a segment without the header is passed
        // over. The first one with it decides, model or none.
        if (marker == kApp1 && segment.size() >= kExifHeader.size() &&
            std::string_view(reinterpret_cast<const char *>(segment.data()), kExifHeader.size()) ==
                kExifHeader)
            return ModelIn(segment.subspan(kExifHeader.size()));
        // The length leaves out the two marker bytes: from 2, a length of 16 leads to the next
        // marker at 20.
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace photo
