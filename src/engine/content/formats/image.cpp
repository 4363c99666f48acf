/*
 * Reads PNG and JPEG pictures into RGBA pixels, writes PNG, and does simple pixel work such as
 * pasting, cropping and resizing. Load reads a file and passes its bytes to Decode, which picks a
 * decoder by the leading bytes and not by the file's extension. Both decoders turn faults of their
 * library into ImageError and check the stated size before they allocate pixels.
 */
#include "engine/content/formats/image.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <jpeglib.h>
#include <png.h>

#include "engine/content/files.h"

namespace Engine {
namespace {

constexpr std::array<std::uint8_t, 4> kPngSignature{0x89, 'P', 'N', 'G'};
constexpr std::array<std::uint8_t, 3> kJpegSignature{0xFF, 0xD8, 0xFF};

bool StartsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> signature) {
    // The size test comes first because `first` must not be asked for more bytes than there are.
    return bytes.size() >= signature.size() &&
           std::ranges::equal(bytes.first(signature.size()), signature);
}

// The wide parameter holds the libraries' unsigned sizes without wrapping them to negative ones.
// Zero passes, so empty pictures can exist.
int CheckedSide(std::int64_t side) {
    if (side < 0 || side > Image::kMaxSide) {
        throw ImageError("a picture cannot be " + std::to_string(side) + " pixels across");
    }
    return static_cast<int>(side);
}

// A holder whose destructor frees what libpng allocated, also when Require throws halfway.
struct Png : png_image {
    // libpng expects the structure zeroed and its version set before the first call.
    Png() : png_image{} { version = PNG_IMAGE_VERSION; }
    Png(const Png&) = delete;
    ~Png() { png_image_free(this); }

    void Require(int succeeded) const {
        if (succeeded == 0) throw ImageError(std::string("bad PNG: ") + message);
    }
};

Image DecodePng(std::span<const std::uint8_t> bytes) {
    Png png;
    png.Require(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()));
    Image image(CheckedSide(png.width), CheckedSide(png.height));
    // Set between the two calls: the first fills in the file's own format, and the second converts
    // to the one found here.
    png.format = PNG_FORMAT_RGBA;
    png.Require(png_image_finish_read(&png, nullptr, image.Pixels().data(), 0, nullptr));
    return image;
}

/// The library reports a fault by a call that must not return, so every use of it goes through
/// `Guarded`, whose steps hold nothing that needs destroying.
class JpegReader {
public:
    JpegReader() {
        // Must precede every other library call, since even creating the decompressor reports its
        // faults through `err`.
        _state.err = jpeg_std_error(&_errors);
        _state.client_data = this;
        _errors.error_exit = &Abandon;
        _errors.emit_message = [](j_common_ptr state, int level) {
            // Negative levels are warnings about corrupt data, which the library would otherwise
            // patch over and go on; here they end the read. Other messages are dropped.
            const bool isDamage = level < 0;
            if (isDamage) Abandon(state);
        };
    }
    JpegReader(const JpegReader&) = delete;
    // Also runs when creation failed or never happened; the zeroed state then has no memory
    // manager to release.
    ~JpegReader() { jpeg_destroy_decompress(&_state); }

    Image Read(std::span<const std::uint8_t> bytes) {
        Guarded([&] {
            jpeg_create_decompress(&_state);
            jpeg_mem_src(&_state, bytes.data(), bytes.size());
            jpeg_read_header(&_state, TRUE);
        });
        // Made between the guarded steps, because a longjmp out of a step would skip the
        // destructor of an image created in it.
        Image image(CheckedSide(_state.image_width), CheckedSide(_state.image_height));
        Guarded([&] {
            // Has to follow the header, which sets a default of its own, and precede the start of
            // decompression.
            _state.out_color_space = JCS_EXT_RGBA;
            jpeg_start_decompress(&_state);
            for (int y = 0; y < image.Height(); ++y) {
                auto* row = reinterpret_cast<JSAMPLE*>(&image.At(0, y));
                jpeg_read_scanlines(&_state, &row, 1);
            }
        });
        return image;
    }

private:
    template <class Step>
    void Guarded(Step step) {
        // setjmp gives 0 at first and 1 when Abandon jumps back. The exception is thus thrown from
        // here and does not have to unwind through the C library's frames.
        if (setjmp(_escape) != 0) throw ImageError(std::string("bad JPEG: ") + _message.data());
        step();
    }

    [[noreturn]] static void Abandon(j_common_ptr state) {
        auto* reader = static_cast<JpegReader*>(state->client_data);
        state->err->format_message(state, reader->_message.data());
        std::longjmp(reader->_escape, 1);
    }

    jpeg_decompress_struct _state{};
    jpeg_error_mgr _errors{};
    std::jmp_buf _escape{};
    std::array<char, JMSG_LENGTH_MAX> _message{};
};

// Colours are weighted by alpha, so that transparent pixels do not tint the result: opaque red
// beside fully transparent green gives pure red with alpha 128. The area must hold at least one
// pixel.
Pixel MeanOf(const Image& image, int left, int top, int right, int bottom) {
    std::uint64_t r = 0, g = 0, b = 0, alpha = 0, count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Pixel pixel = image.At(x, y);
            r += std::uint64_t{pixel.r} * pixel.a;
            g += std::uint64_t{pixel.g} * pixel.a;
            b += std::uint64_t{pixel.b} * pixel.a;
            alpha += pixel.a;
            ++count;
        }
    }
    // Avoids dividing by zero, and keeps a colour for a wholly transparent area.
    if (alpha == 0) return image.At(left, top);
    const auto share = [](std::uint64_t sum, std::uint64_t whole) {
        // Adding half the divisor rounds to the nearest value.
        return static_cast<std::uint8_t>((sum + whole / 2) / whole);
    };
    return {share(r, alpha), share(g, alpha), share(b, alpha), share(alpha, count)};
}

}  // namespace

Image::Image(int width, int height, Pixel fill)
    : _width(CheckedSide(width)), _height(CheckedSide(height)), _pixels(Index(0, height), fill) {}

Image Image::Decode(std::span<const std::uint8_t> bytes) {
    if (StartsWith(bytes, kPngSignature)) return DecodePng(bytes);
    if (StartsWith(bytes, kJpegSignature)) return JpegReader().Read(bytes);
    throw ImageError("neither a PNG nor a JPEG picture");
}

Image Image::Load(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // Some platforms let a directory be opened as a stream, hence the second test.
    if (!stream || !std::filesystem::is_regular_file(file)) {
        throw ImageError(file.string() + ": cannot be read");
    }
    const std::vector<std::uint8_t> bytes = ReadBinaryFile(file);
    try {
        return Decode(bytes);
    } catch (const ImageError& error) {
        // Decode knows only bytes, so the file's name is added here.
        throw ImageError(file.string() + ": " + error.what());
    }
}

std::vector<std::uint8_t> Image::EncodePng() const {
    if (IsEmpty()) throw ImageError("an empty picture cannot be written");
    Png png;
    png.width = static_cast<png_uint_32>(_width);
    png.height = static_cast<png_uint_32>(_height);
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound for the buffer; the write then sets `size` to the bytes used, and the vector
    // shrinks to it.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::vector<std::uint8_t> bytes(size);
    png.Require(
        png_image_write_to_memory(&png, bytes.data(), &size, 0, _pixels.data(), 0, nullptr));
    bytes.resize(size);
    return bytes;
}

void Image::SavePng(const std::filesystem::path& file) const {
    const std::vector<std::uint8_t> bytes = EncodePng();
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // Flushing brings out a failure of the buffered write, which the stream's destructor would
    // swallow.
    if (!stream.flush()) throw ImageError(file.string() + ": cannot be written");
}

void Image::Paste(const Image& source, int x, int y) {
    // Clips the source to this image: pasted at x = -3, a source 10 wide fills columns 0 to 6 from
    // its own column 3 on.
    const int left = std::max(0, x);
    const int right = std::min(_width, x + source._width);
    const int bottom = std::min(_height, y + source._height);
    if (left >= right) return;
    for (int row = std::max(0, y); row < bottom; ++row) {
        std::copy_n(&source._pixels[source.Index(left - x, row - y)], right - left, &At(left, row));
    }
}

Image Image::Cropped(int x, int y, int width, int height) const {
    Image part(width, height);
    // The negative offset moves the wanted corner to 0, 0. Where the area reaches beyond this
    // image, the part keeps its initial fill.
    part.Paste(*this, -x, -y);
    return part;
}

Image Image::Resized(int width, int height) const {
    Image result(width, height);
    if (IsEmpty()) return result;
    for (int y = 0; y < height; ++y) {
        const int top = y * _height / height;
        // Neighbouring ranges meet without gaps: 10 rows shrunk to 4 give 0-1, 2-4, 5-6 and 7-9.
        // When enlarging, a range could be empty, so it is widened to one row, which repeats
        // source rows.
        const int bottom = std::max(top + 1, (y + 1) * _height / height);
        for (int x = 0; x < width; ++x) {
            const int left = x * _width / width;
            const int right = std::max(left + 1, (x + 1) * _width / width);
            result.At(x, y) = MeanOf(*this, left, top, right, bottom);
        }
    }
    return result;
}

void Image::FlipVertically() {
    if (IsEmpty()) return;
    // Stops at half the height, or the rows would be swapped back; the middle row of an odd height
    // stays.
    for (int y = 0; y < _height / 2; ++y) {
        std::swap_ranges(&At(0, y), &At(0, y) + _width, &At(0, _height - 1 - y));
    }
}

}  // namespace Engine
