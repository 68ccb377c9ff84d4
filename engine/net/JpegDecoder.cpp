#include "engine/net/JpegDecoder.h"

// jpeglib.h needs size_t and FILE declared first.
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace engine::net {
namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return:
// it jumps back to DecodeInto's setjmp. Everything DecodeInto touches lives in this plain
// job, owned by the caller, so the jump skips no destructor.
struct JpegJob {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errorManager{};
    jpeg_progress_mgr progress{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::int64_t maxPixels = 0;
    ImageData* out = nullptr;
    bool created = false;
};

JpegJob& JobOf(j_common_ptr info) { return *static_cast<JpegJob*>(info->client_data); }

[[noreturn]] void Fail(JpegJob& job, const char* text) {
    std::snprintf(job.message, sizeof job.message, "%s", text);
    std::longjmp(job.jump, 1);
}

[[noreturn]] void OnError(j_common_ptr info) {
    JpegJob& job = JobOf(info);
    (*info->err->format_message)(info, job.message);
    std::longjmp(job.jump, 1);
}

// Warnings (for example a cut-off scan, filled with grey) are not fatal and
// not worth a log line per picture.
void OnMessage(j_common_ptr, int) {}

void OnProgress(j_common_ptr info) {
    auto* d = reinterpret_cast<j_decompress_ptr>(info);
    if (d->input_scan_number > JpegDecoder::kMaxScans) Fail(JobOf(info), "too many progressive scans");
}

// Decodes into *job.out (sized here); false with job.message on failure.
bool DecodeInto(JpegJob& job) {
    job.info.err = jpeg_std_error(&job.errorManager);
    job.errorManager.error_exit = OnError;
    job.errorManager.emit_message = OnMessage;
    job.info.client_data = &job;
    if (setjmp(job.jump)) return false;
    jpeg_create_decompress(&job.info);
    job.created = true;
    job.info.mem->max_memory_to_use = JpegDecoder::kMaxWorkingBytes;
    job.progress.progress_monitor = OnProgress;
    job.info.progress = &job.progress;
    jpeg_mem_src(&job.info, job.data, static_cast<unsigned long>(job.size));
    jpeg_read_header(&job.info, TRUE);
    const std::int64_t pixels = std::int64_t(job.info.image_width) * std::int64_t(job.info.image_height);
    if (pixels <= 0 || pixels > job.maxPixels) Fail(job, "picture too large");
    job.info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&job.info);
    if (job.info.output_components != 4) Fail(job, "unexpected pixel format");
    ImageData& out = *job.out;
    out.width = static_cast<int>(job.info.output_width);
    out.height = static_cast<int>(job.info.output_height);
    out.rgba.resize(std::size_t(out.width) * std::size_t(out.height) * 4);
    while (job.info.output_scanline < job.info.output_height) {
        JSAMPROW row = out.rgba.data() + std::size_t(job.info.output_scanline) * std::size_t(out.width) * 4;
        jpeg_read_scanlines(&job.info, &row, 1);
    }
    jpeg_finish_decompress(&job.info);
    return true;
}

}  // namespace

std::optional<ImageData> JpegDecoder::Decode(std::span<const std::uint8_t> bytes, std::int64_t maxPixels,
                                             std::string& error) {
    ImageData out;
    JpegJob job;
    job.data = bytes.data();
    job.size = bytes.size();
    job.maxPixels = maxPixels;
    job.out = &out;
    const bool ok = DecodeInto(job);
    if (job.created) jpeg_destroy_decompress(&job.info);
    if (!ok) {
        error = std::string("bad JPEG: ") + (job.message[0] ? job.message : "cannot decode it");
        return std::nullopt;
    }
    return out;
}

}  // namespace engine::net
