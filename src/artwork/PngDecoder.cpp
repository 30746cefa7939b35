/*
 * Feeds a PNG held in memory to libpng and converts each row to JUCE's pixel layout as it arrives.
 * A Reader reads the header when it is constructed, and its layout then decides the path: rows
 * straight into a full image, rows into one reused square frame, or JUCE's decoder for other kinds
 * of PNG. Rows can only be read forward and once, so a Reader serves a single pass. Errors inside
 * libpng jump back to whichever of readHeader and readRows is running and come out as false.
 */
#include "artwork/PngDecoder.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace PngDecoder
{
namespace
{
    struct Source
    {
        const juce::uint8* bytes;
        size_t size;
        size_t position = 0;
    };

    void readFromSource (png_structp png, png_bytep destination, png_size_t length)
    {
        auto& source = *static_cast<Source*> (png_get_io_ptr (png));
        // The position never passes the size, so this subtraction cannot wrap, whereas adding the
        // length to the position could.
        if (length > source.size - source.position)
            png_error (png, "truncated");

        std::memcpy (destination, source.bytes + source.position, length);
        source.position += length;
    }

    // Quietly back to the reader that failed.
    void stopOnError (png_structp png, png_const_charp) { png_longjmp (png, 1); }
    void ignoreWarning (png_structp, png_const_charp) {}

    struct Layout
    {
        int width = 0, height = 0;
        bool hasAlpha = false;
        bool handled = false; // 8-bit RGB or RGBA, not interlaced, no transparent colour
    };

    // PNG stores red, green, blue, alpha with colours not multiplied by alpha, while JUCE's ARGB
    // pixels are premultiplied: red 200 at alpha 128 is stored as about 100. The source steps by 4
    // or 3 bytes, the destination by the image's own stride.
    void convertRow (const png_byte* source, juce::uint8* destination, int width, int pixelStride, bool hasAlpha)
    {
        for (int x = 0; x < width; ++x, destination += pixelStride)
        {
            if (hasAlpha)
            {
                auto* pixel = reinterpret_cast<juce::PixelARGB*> (destination);
                pixel->setARGB (source[3], source[0], source[1], source[2]);
                pixel->premultiply();
                source += 4;
            }
            else
            {
                reinterpret_cast<juce::PixelRGB*> (destination)->setARGB (0, source[0], source[1], source[2]);
                source += 3;
            }
        }
    }

    // Both readers return false on a decoding error. libpng jumps back to
    // them, so nothing in them has a destructor to skip.
    bool readHeader (png_structp png, png_infop info, Layout& layout)
    {
        // Set before any call that can fail. The jump target dies with the function that set it,
        // so readRows has to set its own.
        if (setjmp (png_jmpbuf (png)) != 0)
            return false;

        png_set_crc_action (png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
#ifdef PNG_IGNORE_ADLER32
        // Needed for the bands PngRestartPoints cuts, whose zlib checksums do not match their
        // rows.
        png_set_option (png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
        png_read_info (png, info);

        const auto colourType = png_get_color_type (png, info);
        layout.width = (int) png_get_image_width (png, info);
        layout.height = (int) png_get_image_height (png, info);
        layout.hasAlpha = colourType == PNG_COLOR_TYPE_RGB_ALPHA;
        // Only these kinds reach convertRow, which counts on one byte per channel, rows in order
        // and no transparency outside an alpha channel.
        layout.handled = png_get_bit_depth (png, info) == 8
                         && png_get_interlace_type (png, info) == PNG_INTERLACE_NONE
                         && png_get_valid (png, info, PNG_INFO_tRNS) == 0
                         && (layout.hasAlpha || colourType == PNG_COLOR_TYPE_RGB);
        return true;
    }

    // Continues at the PNG's next unread row, while y counts from the top of the given pixels;
    // readFrames relies on this to fill the same frame again and again.
    bool readRows (png_structp png, const Layout& layout, png_byte* row, const juce::Image::BitmapData& pixels, int rowCount)
    {
        if (setjmp (png_jmpbuf (png)) != 0)
            return false;

        for (int y = 0; y < rowCount; ++y)
        {
            png_read_row (png, row, nullptr);
            convertRow (row, pixels.getLinePointer (y), layout.width, pixels.pixelStride, layout.hasAlpha);
        }

        return true;
    }

    // One PNG from its header to its last row.
    class Reader
    {
    public:
        Reader (const void* data, size_t size)
            : source { static_cast<const juce::uint8*> (data), size }
        {
            png = png_create_read_struct (PNG_LIBPNG_VER_STRING, nullptr, stopOnError, ignoreWarning);
            info = png != nullptr ? png_create_info_struct (png) : nullptr;
            // A null info stands for either creation having failed; headerRead then stays false.
            if (info == nullptr)
                return;

            png_set_read_fn (png, &source, readFromSource);
            headerRead = readHeader (png, info, layout);
        }

        ~Reader() { png_destroy_read_struct (&png, info != nullptr ? &info : nullptr, nullptr); }

        // libpng holds the address of this object's source, and a copy would also free the same
        // structs a second time.
        Reader (const Reader&) = delete;
        Reader& operator= (const Reader&) = delete;

        bool readRowsInto (const juce::Image::BitmapData& pixels)
        {
            // Owned here and not in readRows, so that a jump back into readRows skips no
            // destructor.
            juce::HeapBlock<png_byte> row (png_get_rowbytes (png, info));
            return readRows (png, layout, row.get(), pixels, layout.height);
        }

        // The rows a square frame at a time into one frame-sized image.
        bool readFrames (const std::function<void (const juce::Image&)>& takeFrame)
        {
            const auto side = layout.width;
            juce::Image frame (juce::Image::ARGB, side, side, false);
            juce::HeapBlock<png_byte> row (png_get_rowbytes (png, info));
            // Needs holdsFrames() to be true: a width of 0 would never advance, and a height that
            // is no multiple of the width would ask for rows past the end. A strip 64 wide and 640
            // high gives ten frames, starting at rows 0, 64 and so on to 576.
            for (int first = 0; first < layout.height; first += side)
            {
                {
                    // The inner scope ends the write access before the frame is handed over.
                    const juce::Image::BitmapData pixels (frame, juce::Image::BitmapData::writeOnly);
                    if (! readRows (png, layout, row.get(), pixels, side))
                        return false;
                }
                // The next round overwrites this image, and copies of a juce::Image share their
                // pixels, so a receiver that keeps a frame must take a deep copy.
                takeFrame (frame);
            }
            return true;
        }

        bool holdsFrames() const
        {
            // The width is tested before it divides the height.
            return headerRead && layout.handled && layout.hasAlpha && layout.width > 0 && layout.height % layout.width == 0;
        }

        Source source;
        png_structp png = nullptr;
        png_infop info = nullptr;
        Layout layout;
        bool headerRead = false;
    };

    juce::Image decodeWithJuce (const void* data, size_t size)
    {
        juce::MemoryInputStream stream (data, size, false);
        return juce::PNGImageFormat().decodeImage (stream);
    }
} // namespace

juce::Image decode (const void* data, size_t size)
{
    if (data == nullptr)
        return {};

    Reader reader (data, size);
    const auto& layout = reader.layout;

    // JUCE's decoder is given only PNGs whose header reads: its error handler
    // does not survive damaged data.
    if (reader.info == nullptr || (reader.headerRead && ! layout.handled))
        return decodeWithJuce (data, size);

    if (! reader.headerRead)
        return {};

    // Left uncleared, since a complete decode writes every pixel and an incomplete one is dropped
    // below.
    juce::Image image (layout.hasAlpha ? juce::Image::ARGB : juce::Image::RGB, layout.width, layout.height, false);
    bool complete = false;
    {
        const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);
        complete = reader.readRowsInto (pixels);
    }
    return complete ? image : juce::Image();
}

bool decodeFrames (const void* data, size_t size, const std::function<void (const juce::Image&)>& takeFrame)
{
    if (data == nullptr)
        return false;

    Reader reader (data, size);
    return reader.holdsFrames() && reader.readFrames (takeFrame);
}
} // namespace PngDecoder
