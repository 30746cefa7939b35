#include "Lv2TestSupport.h"

#include <lv2/instance-access/instance-access.h>
#include <lv2/options/options.h>
#include <lv2/ui/ui.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

// The plug-in's UI as an LV2 host embeds it: in an X window of the host's,
// told the host's scale factor at instantiation and later through the
// options interface, asking the host for its size through ui:resize. Needs
// an X display; CTest runs the *InAWindow suites under a virtual one.
namespace
{
// A configuration folder of the test's own holding the zoom the user chose.
class RememberedZoom
{
public:
    explicit RememberedZoom (float zoom)
    {
        auto pattern = (std::filesystem::temp_directory_path() / "sorvane-lv2-ui-XXXXXX").string();
        folder = mkdtemp (pattern.data()) != nullptr ? pattern : std::string();
        const auto settings = std::filesystem::path (folder) / SORVANE_COMPANY_NAME / SORVANE_PRODUCT_NAME;
        std::filesystem::create_directories (settings);
        std::ofstream (settings / "settings.xml") << "<SORVANE_SETTINGS zoom=\"" << zoom << "\"/>";

        if (const auto* previousValue = std::getenv ("XDG_CONFIG_HOME"))
            previous = previousValue;
        setenv ("XDG_CONFIG_HOME", folder.c_str(), 1);
    }

    ~RememberedZoom()
    {
        if (previous)
            setenv ("XDG_CONFIG_HOME", previous->c_str(), 1);
        else
            unsetenv ("XDG_CONFIG_HOME");
        std::error_code ignored;
        std::filesystem::remove_all (folder, ignored);
    }

private:
    std::string folder;
    std::optional<std::string> previous;
};

struct Size
{
    int width = 0, height = 0;
};

// The host's side of the UI: its window, its features and the sizes the UI asked for.
class Lv2UiHost
{
public:
    Lv2UiHost (Lv2Bundle& bundle, Lv2Instance& plugin, float scaleFactor)
        : urids (bundle.urids()), scale (scaleFactor)
    {
        display = XOpenDisplay (nullptr);
        if (display == nullptr)
            return;
        // As hosts' toolkits do: a bare X server without a window manager
        // refuses some of a window's properties, harmlessly.
        XSetErrorHandler ([] (Display*, XErrorEvent*)
                          { return 0; });
        parent = XCreateSimpleWindow (display, DefaultRootWindow (display), 0, 0, 2400, 1800, 0, 0, 0);
        XMapWindow (display, parent);
        XSync (display, False);

        // As hosts do, the window takes the size the UI asks for.
        resize = { this, [] (LV2UI_Feature_Handle self, int width, int height)
                   {
                       auto& host = *static_cast<Lv2UiHost*> (self);
                       host.asked.push_back ({ width, height });
                       XResizeWindow (host.display, host.parent, (unsigned) width, (unsigned) height);
                       XSync (host.display, False);
                       return 0;
                   } };
        options = { { LV2_OPTIONS_INSTANCE, 0, urids.map (LV2_UI__scaleFactor), sizeof (float), urids.map (LV2_ATOM__Float), &scale },
                    { LV2_OPTIONS_INSTANCE, 0, 0, 0, 0, nullptr } };
        featureStorage = { { LV2_URID__map, urids.mapFeature() },
                           { LV2_UI__parent, reinterpret_cast<void*> (parent) },
                           { LV2_UI__resize, &resize },
                           { LV2_UI__idleInterface, nullptr },
                           { LV2_INSTANCE_ACCESS_URI, plugin.handle() },
                           { LV2_OPTIONS__options, options.data() } };
        for (auto& feature : featureStorage)
            features.push_back (&feature);
        features.push_back (nullptr);
    }

    ~Lv2UiHost()
    {
        if (ui != nullptr)
            descriptor->cleanup (ui);
        if (library != nullptr)
            dlclose (library);
        if (display != nullptr)
        {
            XDestroyWindow (display, parent);
            XCloseDisplay (display);
        }
    }

    bool hasDisplay() const { return display != nullptr; }

    // Instantiates the bundle's UI; false, with a test failure, when it cannot.
    bool open (Lv2Bundle& bundle)
    {
        LilvUIs* uis = lilv_plugin_get_uis (bundle.plugin());
        const auto* lilvUi = lilv_uis_get (uis, lilv_uis_begin (uis));
        const std::string uiUri = lilv_node_as_uri (lilv_ui_get_uri (lilvUi));
        char* binary = lilv_file_uri_parse (lilv_node_as_uri (lilv_ui_get_binary_uri (lilvUi)), nullptr);
        char* bundlePath = lilv_file_uri_parse (lilv_node_as_uri (lilv_ui_get_bundle_uri (lilvUi)), nullptr);
        library = dlopen (binary, RTLD_NOW);
        lilv_free (binary);
        lilv_uis_free (uis);

        const auto entry = library != nullptr ? reinterpret_cast<LV2UI_DescriptorFunction> (dlsym (library, "lv2ui_descriptor")) : nullptr;
        for (uint32_t index = 0; entry != nullptr && descriptor == nullptr; ++index)
        {
            const auto* candidate = entry (index);
            if (candidate == nullptr)
                break;
            if (uiUri == candidate->URI)
                descriptor = candidate;
        }
        if (descriptor == nullptr)
        {
            lilv_free (bundlePath);
            ADD_FAILURE() << "the bundle's binary has no UI " << uiUri;
            return false;
        }

        LV2UI_Widget widget = nullptr;
        ui = descriptor->instantiate (
            descriptor, bundle.pluginUri().c_str(), bundlePath, [] (LV2UI_Controller, uint32_t, uint32_t, uint32_t, const void*) {}, nullptr, &widget, features.data());
        lilv_free (bundlePath);
        if (ui == nullptr)
            ADD_FAILURE() << "the UI did not instantiate";
        idle();
        return ui != nullptr;
    }

    // The host changes its scale factor while the UI is open.
    void setScaleFactor (float newScale)
    {
        scale = newScale;
        const auto* interface = static_cast<const LV2_Options_Interface*> (descriptor->extension_data (LV2_OPTIONS__interface));
        ASSERT_NE (interface, nullptr);
        interface->set (ui, options.data());
        idle();
    }

    Size lastAsked() const { return asked.empty() ? Size {} : asked.back(); }

    // The host sizes the UI as its window's corner was dragged to, and lets it paint.
    // The host sizes its window as its corner was dragged to, telling the
    // UI through its resize interface or not at all, and lets it paint.
    void resizeWindow (Size size, bool tellTheUi)
    {
        XResizeWindow (display, parent, (unsigned) size.width, (unsigned) size.height);
        XSync (display, False);
        if (tellTheUi)
        {
            const auto* interface = static_cast<const LV2UI_Resize*> (descriptor->extension_data (LV2_UI__resize));
            ASSERT_NE (interface, nullptr);
            interface->ui_resize (ui, size.width, size.height);
        }
        for (int i = 0; i < 30; ++i)
        {
            idle();
            usleep (20000);
        }
    }

    // What the host's window shows in its top left corner, as 0xRRGGBB.
    std::vector<unsigned long> grab (Size size)
    {
        XSync (display, False);
        std::vector<unsigned long> pixels;
        XImage* image = XGetImage (display, parent, 0, 0, (unsigned) size.width, (unsigned) size.height, AllPlanes, ZPixmap);
        if (image == nullptr)
            return pixels;
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x)
                pixels.push_back (XGetPixel (image, x, y) & 0xffffff);
        XDestroyImage (image);
        return pixels;
    }

private:
    void idle()
    {
        if (const auto* interface = static_cast<const LV2UI_Idle_Interface*> (descriptor->extension_data (LV2_UI__idleInterface)))
            for (int i = 0; i < 10; ++i)
                interface->idle (ui);
    }

    UridMap& urids;
    float scale;
    Display* display = nullptr;
    Window parent = 0;
    LV2UI_Resize resize {};
    std::vector<LV2_Options_Option> options;
    std::vector<LV2_Feature> featureStorage;
    std::vector<const LV2_Feature*> features;
    void* library = nullptr;
    const LV2UI_Descriptor* descriptor = nullptr;
    LV2UI_Handle ui = nullptr;
    std::vector<Size> asked;
};
} // namespace

TEST (Lv2EditorInAWindow, TheHostsScaleFactorMultipliesTheUsersZoomOnce)
{
    if (std::getenv ("DISPLAY") == nullptr)
        GTEST_SKIP() << "needs an X display";

    struct Row
    {
        float zoom, hostScale;
        Size asked; // what the UI asks the host for, in screen pixels
    };
    const Row rows[] = {
        { 1.0f, 1.0f, { 880, 660 } },
        { 1.25f, 1.5f, { 1650, 1238 } },
        { 2.0f, 1.5f, { 2640, 1980 } },
    };

    LOAD_LV2_BUNDLE (bundle);
    for (const auto& row : rows)
    {
        SCOPED_TRACE ("zoom " + std::to_string (row.zoom) + ", host scale " + std::to_string (row.hostScale));
        RememberedZoom remembered (row.zoom);
        auto plugin = Lv2Instance::create (*bundle);
        ASSERT_NE (plugin, nullptr);
        Lv2UiHost host (*bundle, *plugin, row.hostScale);
        if (! host.hasDisplay())
            GTEST_SKIP() << "cannot open the X display";
        ASSERT_TRUE (host.open (*bundle));

        EXPECT_NEAR (host.lastAsked().width, row.asked.width, 1);
        EXPECT_NEAR (host.lastAsked().height, row.asked.height, 1);

        // The host's scale doubles: the window doubles, the zoom stays.
        host.setScaleFactor (2.0f * row.hostScale);
        EXPECT_NEAR (host.lastAsked().width, 2 * row.asked.width, 2);
        EXPECT_NEAR (host.lastAsked().height, 2 * row.asked.height, 2);
    }
}

TEST (Lv2EditorInAWindow, AnySizeTheHostGivesShowsTheWholeEditorAndNoBlack)
{
    if (std::getenv ("DISPLAY") == nullptr)
        GTEST_SKIP() << "needs an X display";

    LOAD_LV2_BUNDLE (bundle);
    RememberedZoom remembered (1.0f);
    auto plugin = Lv2Instance::create (*bundle);
    ASSERT_NE (plugin, nullptr);
    Lv2UiHost host (*bundle, *plugin, 1.0f);
    if (! host.hasDisplay())
        GTEST_SKIP() << "cannot open the X display";
    ASSERT_TRUE (host.open (*bundle));

    // Wider and taller than 4 : 3: JUCE's wrapper paints black where its
    // editor does not reach. The editor draws the largest zoom that fits,
    // centred; its margins are the editor's own background.
    struct Case
    {
        Size size;
        int marginX, marginY;
        bool told;
    };
    // Ardour resizes its window and tells the UI nothing.
    for (const auto& c : { Case { { 1180, 860 }, 16, 0, true }, Case { { 880, 760 }, 0, 50, true }, Case { { 1180, 860 }, 16, 0, false }, Case { { 880, 760 }, 0, 50, false } })
    {
        SCOPED_TRACE (std::to_string (c.size.width) + " x " + std::to_string (c.size.height) + (c.told ? ", told" : ", not told"));
        host.resizeWindow (c.size, c.told);
        const auto pixels = host.grab (c.size);
        ASSERT_EQ (pixels.size(), (size_t) (c.size.width * c.size.height));

        int blackInMargins = 0, margin = 0;
        for (int y = 0; y < c.size.height; ++y)
            for (int x = 0; x < c.size.width; ++x)
                if (x < c.marginX || x >= c.size.width - c.marginX || y < c.marginY || y >= c.size.height - c.marginY)
                {
                    ++margin;
                    blackInMargins += pixels[(size_t) (y * c.size.width + x)] == 0 ? 1 : 0;
                }
        EXPECT_GT (margin, 0);
        EXPECT_EQ (blackInMargins, 0);
    }
}
