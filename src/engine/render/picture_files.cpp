#include "engine/render/picture_files.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <fstream>
#include <mutex>
#include <sstream>

#include "engine/base/strings.h"
#include "engine/render/svg.h"
#include "engine/text/font_files.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kLargestSide = 16384;
constexpr const char* kGlyphFont = "Noto Color Emoji";
// The font holds its pictures in this one size.
constexpr int kGlyphWidth = 136;
constexpr int kGlyphHeight = 128;

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

struct Size {
  int width = 0;
  int height = 0;
};

/// A large picture is held once by the decoder and once here, never more: the decoder's own copy is converted only
/// when it is in another format, and is freed as soon as it has been converted.
Bitmap ToBitmap(Surface decoded) {
  if (decoded && decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
    decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!decoded) throw std::runtime_error(SDL_GetError());
  Bitmap bitmap(decoded->w, decoded->h);
  SDL_ConvertPixels(decoded->w, decoded->h, SDL_PIXELFORMAT_RGBA32, decoded->pixels, decoded->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), decoded->w * static_cast<int>(sizeof(Pixel)));
  return bitmap;
}

/// The decoders must be set up before two threads use them.
void StartDecoders() { [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

int ReadBigEndian(std::istream& in, int bytes) {
  uint32_t value = 0;
  while (bytes-- > 0) value = value << 8 | static_cast<uint8_t>(in.get());
  return in ? static_cast<int>(value) : 0;
}

Size PngSize(std::istream&& in) {
  std::string start(16, '\0');
  in.read(start.data(), std::ssize(start));
  if (!start.starts_with("\x89PNG") || !start.ends_with("IHDR")) return {};
  return {ReadBigEndian(in, 4), ReadBigEndian(in, 4)};
}

Size JpegSize(std::istream&& in) {
  constexpr int kStartOfImage = 0xFFD8;
  const auto startsFrame = [](int marker) {
    return (marker & 0xFFF0) == 0xFFC0 && marker != 0xFFC4 && marker != 0xFFC8 && marker != 0xFFCC;
  };
  if (ReadBigEndian(in, 2) != kStartOfImage) return {};
  while (in) {
    const int marker = ReadBigEndian(in, 2);
    const int length = ReadBigEndian(in, 2);
    if (length < 2) break;
    if (startsFrame(marker)) {
      in.ignore(1);  // Bits per sample.
      const int height = ReadBigEndian(in, 2);
      return {ReadBigEndian(in, 2), height};
    }
    in.ignore(length - 2);
  }
  return {};
}

Size Checked(Size size, std::string_view name) {
  if (std::min(size.width, size.height) <= 0 || std::max(size.width, size.height) > kLargestSide) {
    throw std::runtime_error(fmt::format("{}: not a picture of 1 to {} pixels a side", name, kLargestSide));
  }
  return size;
}

/// The pixels across or down of a picture's side at `scale`, as the rasteriser rounds them.
int Scaled(int side, float scale) { return static_cast<int>(std::ceil(static_cast<float>(side) * scale)); }

/// The pixels of `drawn` in a picture of exactly this size, cut or padded with clear pixels.
Bitmap ExactSize(const Bitmap& drawn, int width, int height) {
  if (drawn.width == width && drawn.height == height) return drawn;
  Bitmap exact(width, height);
  for (int y = 0; y < std::min(drawn.height, height); ++y) {
    std::copy_n(&drawn.At(0, y), std::min(drawn.width, width), &exact.At(0, y));
  }
  return exact;
}

Bitmap DecodeSvg(const std::string& text, int width, int height) {
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> in(
      SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())), SDL_RWclose);
  return ToBitmap(Surface(IMG_LoadSizedSVG_RW(in.get(), width, height)));
}

Bitmap DecodeRaster(const fs::path& file) {
  Bitmap bitmap = ToBitmap(Surface(IMG_Load(file.c_str())));
  BleedEdges(bitmap);
  return bitmap;
}

Bitmap DecodeRaster(const std::string& bytes) {
  SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Bitmap bitmap = ToBitmap(Surface(IMG_Load_RW(in, 1)));
  BleedEdges(bitmap);
  return bitmap;
}

PictureSource ScalableSource(Svg svg, std::string_view name) {
  const Size size = Checked({svg.width, svg.height}, name);
  auto held = std::make_shared<const Svg>(std::move(svg));
  PictureSource source{.width = size.width,
                       .height = size.height,
                       .scalable = true,
                       .anyThread = true,
                       .decode = [held, size](float scale) {
                         return DecodeSvg(held->Text(), Scaled(size.width, scale), Scaled(size.height, scale));
                       }};
  if (held->CanCut()) {
    source.decodeArea = [held, size](float scale, PixelArea area) {
      // The whole is drawn at the scale that fits it to its rounded size, and so is each piece of it.
      const auto fit = [scale](int side) { return static_cast<float>(Scaled(side, scale)) / static_cast<float>(side); };
      const float drawn = std::min(fit(size.width), fit(size.height));
      const auto inWhole = [drawn](int pixels) { return static_cast<float>(pixels) / drawn; };
      const std::string part = held->Part(inWhole(area.x), inWhole(area.y), inWhole(area.width), inWhole(area.height));
      // The rasteriser may round a size up; a piece must line up with its neighbours.
      return ExactSize(DecodeSvg(part, area.width, area.height), area.width, area.height);
    };
  }
  return source;
}

/// The font may be used by one thread at a time; glyphs are drawn by the picture decoders and looked up by the game.
std::mutex glyphFontInUse;

/// Opened on first use and kept for the life of the process. Only with `glyphFontInUse` held.
TTF_Font* GlyphFont() {
  static TTF_Font* const font = [] {
    const std::string file = FindFontFile(kGlyphFont);
    TTF_Font* opened = TTF_Init() == 0 ? TTF_OpenFont(file.c_str(), kGlyphHeight) : nullptr;
    if (!opened) throw std::runtime_error(fmt::format("{}: {}", file, TTF_GetError()));
    return opened;
  }();
  return font;
}

Bitmap DecodeGlyph(const std::string& glyph) {
  Surface surface;
  {
    const std::lock_guard lock(glyphFontInUse);
    surface.reset(TTF_RenderUTF8_Blended(GlyphFont(), glyph.c_str(), {255, 255, 255, 255}));
    // The font keeps every glyph that it has drawn, each as large as the picture; the texture has its own copy.
    TTF_SetFontSize(GlyphFont(), kGlyphHeight);
  }
  Bitmap bitmap = ExactSize(ToBitmap(std::move(surface)), kGlyphWidth, kGlyphHeight);
  // The font's pictures come with their alpha multiplied in.
  for (Pixel& pixel : bitmap.pixels) {
    if (pixel.a == 0) continue;
    const auto restore = [&](int channel) { return static_cast<uint8_t>(std::min(255, channel * 255 / pixel.a)); };
    pixel = {restore(pixel.r), restore(pixel.g), restore(pixel.b), pixel.a};
  }
  BleedEdges(bitmap);
  return bitmap;
}

}  // namespace

PictureSource OpenPicture(const fs::path& file) {
  StartDecoders();
  if (file.extension() == ".svg") return ScalableSource(ReadSvg(file), file.string());
  std::ifstream in(file, std::ios::binary);
  const Size size =
      Checked(file.extension() == ".png" ? PngSize(std::move(in)) : JpegSize(std::move(in)), file.string());
  return {.width = size.width, .height = size.height, .anyThread = true, .decode = [file](float) {
            return DecodeRaster(file);
          }};
}

PictureSource ReadPicture(std::string bytes, std::string_view name) {
  StartDecoders();
  const std::string ending = Lowercase(fs::path(name).extension().string());
  if (ending == ".svg") return ScalableSource(ParseSvg(bytes, name), name);
  const Size size =
      Checked(ending == ".png" ? PngSize(std::istringstream(bytes)) : JpegSize(std::istringstream(bytes)), name);
  auto held = std::make_shared<const std::string>(std::move(bytes));
  return {.width = size.width, .height = size.height, .anyThread = true, .decode = [held](float) {
            return DecodeRaster(*held);
          }};
}

bool HasGlyph(const std::string& glyph) {
  const std::lock_guard lock(glyphFontInUse);
  return !glyph.empty() && TTF_GlyphIsProvided32(GlyphFont(), DecodeUtf8(glyph).front());
}

PictureSource OpenGlyph(const std::string& glyph) {
  if (!HasGlyph(glyph)) {
    throw std::runtime_error(fmt::format("The font \"{}\" has no glyph \"{}\"", kGlyphFont, glyph));
  }
  return {.width = kGlyphWidth, .height = kGlyphHeight, .anyThread = true, .decode = [glyph](float) {
            return DecodeGlyph(glyph);
          }};
}

std::string EncodePng(const Bitmap& bitmap) {
  StartDecoders();
  std::string bytes;
  SDL_RWops out{};
  out.hidden.unknown.data1 = &bytes;
  out.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  out.seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
    return std::ssize(*static_cast<std::string*>(self->hidden.unknown.data1));
  };
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
                                         bitmap.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32));
  if (bitmap.pixels.empty() || !surface || IMG_SavePNG_RW(surface.get(), &out, 0) != 0) {
    throw std::runtime_error(fmt::format("Cannot encode a picture as PNG: {}", SDL_GetError()));
  }
  return bytes;
}

}  // namespace engine
