/*
 * Parses and builds RIFF/WAVE data byte by byte, so the host's byte order does not matter. Both
 * readers open the file and run ReadHeader, which fills the format and leaves the stream at the
 * first sample byte; Read then goes on from there, while ReadInfo stops. Write assembles the whole
 * file in memory before it touches the disk. Failures go through Fail, which builds the message.
 */
#include "engine/audio/WavFile.h"

#include <array>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

// Lowest byte first: 44 AC 00 00 gives 0x0000AC44, or 44100. The casts come before the shifts so
// that a high top byte is not shifted into the sign bit of an int.
std::uint32_t U32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t U16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

void PutU32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

// Returns false so that bool functions can fail in one statement; a null `error` just drops the
// text.
bool Fail(std::string* error, const std::filesystem::path& path, const std::string& detail) {
  if (error) *error = path.string() + ": " + detail;
  return false;
}

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kExtensible = 0xFFFE;

// Walks the chunks up to the start of "data". `dataBytes` receives its declared size, clipped to
// what the file really holds.
bool ReadHeader(std::ifstream& in, const std::filesystem::path& path, WavInfo& info,
                std::uint32_t& dataBytes, std::string* error) {
  std::error_code ec;
  // The error_code overload reports failure through `ec` instead of throwing.
  const auto fileSize = std::filesystem::file_size(path, ec);
  if (ec) return Fail(error, path, "cannot read the file size");
  unsigned char riff[12];
  if (!in.read(reinterpret_cast<char*>(riff), 12))
    return Fail(error, path, "shorter than a RIFF header");
  if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0)
    return Fail(error, path, "not a RIFF/WAVE file");
  bool haveFormat = false;
  int blockAlign = 0;
  // The loop ends only by returning: at "data", on a bad chunk, or when no full chunk header is
  // left, where haveFormat decides which chunk is reported missing.
  for (;;) {
    unsigned char head[8];
    if (!in.read(reinterpret_cast<char*>(head), 8))
      return Fail(error, path, haveFormat ? "no \"data\" chunk" : "no \"fmt \" chunk");
    const std::string id(reinterpret_cast<char*>(head), 4);
    const std::uint32_t size = U32(head + 4);
    if (id == "fmt ") {
      if (size < 16) return Fail(error, path, "\"fmt \" chunk shorter than 16 bytes");
      std::array<unsigned char, 16> fmt{};
      if (!in.read(reinterpret_cast<char*>(fmt.data()), 16))
        return Fail(error, path, "\"fmt \" chunk cut short");
      const std::uint16_t format = U16(&fmt[0]);
      if (format != kPcm && format != kExtensible)
        return Fail(error, path,
                    "\"fmt \" chunk: format " + std::to_string(format) + " is not PCM");
      info.channels = U16(&fmt[2]);
      info.sampleRate = static_cast<int>(U32(&fmt[4]));
      blockAlign = U16(&fmt[12]);
      info.bitsPerSample = U16(&fmt[14]);
      // A sample rate above the int range turns negative in the cast and is refused here too. The
      // blockAlign test also keeps the division for the frame count from dividing by zero.
      if (info.channels < 1 || info.sampleRate < 1 || blockAlign < 1 || info.bitsPerSample < 8)
        return Fail(error, path, "\"fmt \" chunk: impossible format values");
      haveFormat = true;
      // Skips what is left of a longer format chunk, plus the pad byte that follows an odd-sized
      // one: size 18 skips 2, and size 17 skips 1 + 1.
      in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
    } else if (id == "data") {
      // The frame count needs blockAlign, which is still 0 until a format chunk has been read.
      if (!haveFormat) return Fail(error, path, "\"data\" chunk before \"fmt \"");
      const std::streamoff pos = in.tellg();
      // Keeps the subtraction below from wrapping around; a failed tellg gives a negative
      // position.
      if (pos < 0 || static_cast<std::uintmax_t>(pos) > fileSize)
        return Fail(error, path, "\"data\" chunk cut short");
      const auto at = static_cast<std::uintmax_t>(pos);
      // If the chunk declares 1000 bytes but 602 remain, dataBytes is 602; with a blockAlign of 4
      // that makes 150 frames, and the 2 spare bytes are not counted.
      dataBytes = static_cast<std::uint32_t>(std::min<std::uintmax_t>(size, fileSize - at));
      info.frames = dataBytes / static_cast<std::uint32_t>(blockAlign);
      return true;
    } else {
      // Chunks start on even offsets, so an unknown chunk of 5 bytes is skipped as 6.
      in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
    }
  }
}

}  // namespace

// Accepts sample sizes that Read refuses, since nothing here decodes samples.
std::optional<WavInfo> WavFile::ReadInfo(const std::filesystem::path& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) {
    Fail(error, path, "cannot open");
    return std::nullopt;
  }
  WavInfo info;
  std::uint32_t dataBytes = 0;
  if (!ReadHeader(in, path, info, dataBytes, error)) return std::nullopt;
  return info;
}

std::optional<WavFile> WavFile::Read(const std::filesystem::path& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) {
    Fail(error, path, "cannot open");
    return std::nullopt;
  }
  WavFile file;
  std::uint32_t dataBytes = 0;
  if (!ReadHeader(in, path, file.info, dataBytes, error)) return std::nullopt;
  if (file.info.bitsPerSample != 16) {
    Fail(
        error, path,
        "\"fmt \" chunk: " + std::to_string(file.info.bitsPerSample) + "-bit samples, expected 16");
    return std::nullopt;
  }
  // Sized from whole frames, so a trailing partial frame is left unread: 150 stereo frames take
  // 600 bytes.
  std::string bytes(file.info.frames * static_cast<std::size_t>(file.info.channels) * 2, '\0');
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    Fail(error, path, "\"data\" chunk cut short");
    return std::nullopt;
  }
  file.samples.resize(bytes.size() / 2);
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  // Each pair is joined low byte first and then reinterpreted as signed, so FF FF becomes -1.
  for (std::size_t i = 0; i < file.samples.size(); ++i)
    file.samples[i] = static_cast<std::int16_t>(U16(p + 2 * i));
  return file;
}

bool WavFile::Write(const std::filesystem::path& path, const std::vector<std::int16_t>& interleaved,
                    int sampleRate, int channels, std::string* error) {
  // The samples must fill whole frames. An empty vector passes and gives a file of just the 44
  // header bytes.
  if (channels < 1 || sampleRate < 1 ||
      interleaved.size() % static_cast<std::size_t>(channels) != 0)
    return Fail(error, path,
                "bad format for writing (channels " + std::to_string(channels) + ", rate " +
                    std::to_string(sampleRate) + ")");
  const auto dataBytes = static_cast<std::uint32_t>(interleaved.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36. With 100 samples the data is 200 bytes, this field 236 and the
  // file 244.
  PutU32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  PutU32(out, 16);
  PutU16(out, kPcm);
  PutU16(out, static_cast<std::uint16_t>(channels));
  PutU32(out, static_cast<std::uint32_t>(sampleRate));
  PutU32(out, static_cast<std::uint32_t>(sampleRate * channels * 2));
  PutU16(out, static_cast<std::uint16_t>(channels * 2));
  PutU16(out, 16);
  out += "data";
  PutU32(out, dataBytes);
  for (std::int16_t s : interleaved) PutU16(out, static_cast<std::uint16_t>(s));
  std::error_code ec;
  // A failure to create folders is not reported here; it shows when the open below fails.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file.is_open()) return Fail(error, path, "cannot open for writing");
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  // Closing flushes the buffer, so the check must come after it to catch a late write error.
  file.close();
  if (!file) return Fail(error, path, "write failed");
  return true;
}

}  // namespace engine
