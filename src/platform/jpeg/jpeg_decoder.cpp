#include "platform/jpeg/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>
#include <stdexcept>
#include <string>

// Needs <cstdio> before it.
#include <jpeglib.h>

namespace sonavel {
namespace {

// libjpeg's own error manager ends the process; this one jumps back into Decode.
struct ErrorManager : jpeg_error_mgr {
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void Escape(j_common_ptr decoder) {
    auto* errors = static_cast<ErrorManager*>(decoder->err);
    errors->format_message(decoder, errors->message);
    std::longjmp(errors->escape, 1);
}

// Level -1 is a warning about corrupt data; the others are trace messages.
void EscapeOnWarning(j_common_ptr decoder, int level) {
    if (level < 0) Escape(decoder);
}

// Everything that has to survive the jump belongs to the caller.
bool Decode(jpeg_decompress_struct& decoder, ErrorManager& errors,
            std::span<const unsigned char> jpeg, QImage& image) {
    if (setjmp(errors.escape) != 0) return false;
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, jpeg.data(), jpeg.size());
    jpeg_read_header(&decoder, TRUE);
    decoder.out_color_space = JCS_RGB;
    jpeg_start_decompress(&decoder);

    image = QImage(decoder.output_width, decoder.output_height, QImage::Format_RGB888);
    if (image.isNull()) return false;
    while (decoder.output_scanline < decoder.output_height) {
        JSAMPROW row = image.scanLine(decoder.output_scanline);
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    jpeg_finish_decompress(&decoder);
    return true;
}

}  // namespace

QImage DecodeJpeg(std::span<const unsigned char> jpeg) {
    ErrorManager errors{};
    jpeg_decompress_struct decoder{};
    decoder.err = jpeg_std_error(&errors);
    errors.error_exit = Escape;
    errors.emit_message = EscapeOnWarning;

    QImage image;
    const bool decoded = Decode(decoder, errors, jpeg, image);
    jpeg_destroy_decompress(&decoder);
    if (!decoded) throw std::runtime_error(std::string("JPEG error: ") + errors.message);
    return image;
}

}  // namespace sonavel
