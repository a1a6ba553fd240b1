// Fuzz target of the binary archive: a point array as the files store it,
// then every typed read and string until the archive fails. A point array
// that was read is written and must read back with the same points.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "spacekernel/dpt_array.h"
#include "winport/archive.h"
#include "winport/encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        winport::ArchiveReader in(bytes);
        CDPtArray points;
        if (points.Serialize(in)) {
            winport::ArchiveWriter out;
            points.Serialize(out);
            winport::ArchiveReader back(out.Bytes());
            CDPtArray again;
            if (!again.Serialize(back) || again.GetSize() != points.GetSize() || back.Remaining() != 0) std::abort();
            for (int i = 0; i < points.GetSize(); ++i)
                if (std::memcmp(&again[i], &points[i], sizeof(CDPoint)) != 0) std::abort();
        }
    }
    winport::ArchiveReader in(bytes);
    std::uint8_t kind = 0;
    while (in.ReadByte(kind)) {
        bool ok = true;
        switch (kind % 8) {
            case 0: { std::int16_t v; ok = in.ReadInt16(v); break; }
            case 1: { std::uint16_t v; ok = in.ReadUInt16(v); break; }
            case 2: { std::int32_t v; ok = in.ReadInt32(v); break; }
            case 3: { float v; ok = in.ReadFloat(v); break; }
            case 4: { double v; ok = in.ReadDouble(v); break; }
            case 5: { std::uint32_t v; ok = in.ReadCount(v); break; }
            case 6: {
                std::string text;
                ok = in.ReadString(text);
                // Text that GBK holds (bytes that did not decode came in as
                // U+FFFD and go out as '?') reads back as it was written.
                if (ok && winport::Utf8ToGbk(text).lossless) {
                    winport::ArchiveWriter out;
                    out.WriteString(text);
                    winport::ArchiveReader back(out.Bytes());
                    std::string again;
                    if (!back.ReadString(again) || again != text) std::abort();
                }
                break;
            }
            default: { char chunk[16]; ok = in.ReadBytes(chunk, kind % 17); break; }
        }
        if (!ok) break;
    }
    return 0;
}
