/*
 * Turns PNG and JPEG bytes into RGBA pixels, and pixels into PNG. Decode picks a decoder by the
 * first two bytes, and either one calls Allocate once the header has given the size. They fill a
 * local picture, which is moved over only on success, so a failure leaves the caller's texture as
 * it was.
 */
#include "engine/render/TextureCodec.h"

#include <csetjmp>
#include <cstdio>
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>

namespace {

bool Allocate(Texture& picture, unsigned width, unsigned height) {
    if (width > TextureCodec::MaxSide || height > TextureCodec::MaxSide) return false;
    picture = Texture(static_cast<int>(width), static_cast<int>(height));
    return true;
}

bool DecodePng(std::string_view bytes, Texture& picture) {
    png_image image{.version = PNG_IMAGE_VERSION};
    bool isDecoded = png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) &&
                     Allocate(picture, image.width, image.height);
    // Set after reading has begun, as that fills in the file's own format. The pixels are then
    // converted to four bytes each.
    image.format = PNG_FORMAT_RGBA;
    isDecoded = isDecoded && png_image_finish_read(&image, nullptr, picture.Pixels.data(), 0, nullptr);
    // Needed when Allocate refuses the size, as the read is then left unfinished.
    png_image_free(&image);
    return isDecoded;
}

/// The library leaves by a long jump when it fails, so whatever needs cleaning up lives here, outside Decode.
class JpegDecoder {
public:
    JpegDecoder() {
        // Set before the state is created, which keeps these two pointers. They point into this
        // object, so it can't be copied.
        _State.err = jpeg_std_error(&_Errors);
        _State.client_data = this;
        _Errors.error_exit = Fail;
        // Its warnings are about damaged data, which it would fill in with grey.
        _Errors.emit_message = [](j_common_ptr state, int level) {
            if (level < 0) Fail(state);
        };
    }
    ~JpegDecoder() { jpeg_destroy_decompress(&_State); }
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;

    bool Decode(std::string_view bytes, Texture& picture) {
        // Comes before the library calls, as Fail jumps back here. The jump skips destructors, so
        // this function keeps no locals that need one.
        if (setjmp(_Failure)) return false;
        jpeg_create_decompress(&_State);
        jpeg_mem_src(&_State, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&_State, TRUE);
        if (!Allocate(picture, _State.image_width, _State.image_height)) return false;
        // Goes between reading the header, which sets a default, and starting, which uses the
        // choice. The library makes alpha opaque.
        _State.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&_State);
        while (_State.output_scanline < _State.output_height) {
            JSAMPROW row =
                &picture.Pixels[size_t{_State.output_scanline} * _State.output_width * Texture::BytesPerPixel];
            jpeg_read_scanlines(&_State, &row, 1);
        }
        return true;
    }

private:
    static void Fail(j_common_ptr state) { std::longjmp(static_cast<JpegDecoder*>(state->client_data)->_Failure, 1); }

    jpeg_decompress_struct _State{};
    jpeg_error_mgr _Errors{};
    std::jmp_buf _Failure;
};

}  // namespace

namespace TextureCodec {

bool Decode(std::string_view bytes, Texture& texture) {
    Texture picture;
    // JPEG data starts with these two bytes; anything else is left to the PNG reader to accept or
    // refuse.
    const bool isJpeg = bytes.starts_with("\xFF\xD8");
    if (!(isJpeg ? JpegDecoder().Decode(bytes, picture) : DecodePng(bytes, picture))) return false;
    texture.Width = picture.Width;
    texture.Height = picture.Height;
    texture.Pixels = std::move(picture.Pixels);
    return true;
}

std::string EncodePng(const Texture& texture) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(texture.Width),
                    .height = static_cast<png_uint_32>(texture.Height),
                    .format = PNG_FORMAT_RGBA};
    // The library isn't told the buffer's length, so it would read past the end of a shorter one.
    if (texture.Pixels.empty() ||
        texture.Pixels.size() != size_t{image.width} * image.height * Texture::BytesPerPixel) {
        throw std::runtime_error("The texture has no pixels of its size to encode");
    }
    // An upper bound; the write replaces it with the size used, to which the string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, texture.Pixels.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace TextureCodec
