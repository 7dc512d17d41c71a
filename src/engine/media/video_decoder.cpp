#include "engine/media/video_decoder.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include "engine/render/bitmap.h"

namespace engine {
namespace {

/// After a long stall the picture catches up over several frames, so as not to cause the next stall.
constexpr int kMostPicturesAtOnce = 12;

}  // namespace

VideoDecoder::VideoDecoder(const MediaFile& file)
    : reader(file, TrackReader::Kind::Pictures),
      current(av_frame_alloc()),
      upcoming(av_frame_alloc()),
      converted(av_frame_alloc()),
      hasUpcoming(reader.Read(*upcoming)) {
  if (!hasUpcoming) reader.Fail("it is empty");
  converted->format = AV_PIX_FMT_RGBA;
  converted->width = upcoming->width;
  converted->height = upcoming->height;
  reader.Check(av_frame_get_buffer(converted.get(), 0));
}

bool VideoDecoder::AdvanceTo(double seconds) {
  int passed = 0;
  for (; passed < kMostPicturesAtOnce && hasUpcoming && reader.TimeOf(*upcoming) <= seconds; ++passed) {
    std::swap(current, upcoming);
    hasUpcoming = reader.Read(*upcoming);
  }
  return passed > 0;
}

// The converter writes past the ends of rows, so it gets a padded frame of its own and not the bitmap.
void VideoDecoder::Paint(Bitmap& bitmap) {
  const int width = converted->width;
  const int height = converted->height;
  converter.reset(sws_getCachedContext(converter.release(), current->width, current->height,
                                       static_cast<AVPixelFormat>(current->format), width, height, AV_PIX_FMT_RGBA,
                                       SWS_BILINEAR, nullptr, nullptr, nullptr));
  if (!converter) reader.Fail("its pictures are of an unknown kind");
  reader.Check(sws_scale(converter.get(), current->data, current->linesize, 0, current->height, converted->data,
                         converted->linesize));

  if (bitmap.width != width || bitmap.height != height) bitmap = Bitmap(width, height);
  const int rowBytes = width * static_cast<int>(sizeof(Pixel));
  av_image_copy_plane(reinterpret_cast<uint8_t*>(bitmap.pixels.data()), rowBytes, converted->data[0],
                      converted->linesize[0], rowBytes, height);
}

}  // namespace engine
