// The renderer's choice: the player's wish, SDL's own variable, and what the
// X server tells of its OpenGL decide between SDL's software renderer and an
// accelerated one; an OpenGL that names a CPU rasteriser is no GPU.
#include <gtest/gtest.h>

#include "platform/sdl/renderer_choice.h"

namespace {
using namespace platform;

// wish starts as Accelerated, so each case checks that parsing writes it. Null, empty and "auto"
// give Auto. Names match regardless of case, as with "Software". Unknown names such as "opengl"
// and "soft" are rejected and leave Auto.
TEST(RendererChoice, WishesAreReadFromTheirNames) {
    struct {
        const char* value;
        bool valid;
        RendererWish wish;
    } cases[] = {
        {nullptr, true, RendererWish::Auto},        {"", true, RendererWish::Auto},
        {"auto", true, RendererWish::Auto},         {"software", true, RendererWish::Software},
        {"Software", true, RendererWish::Software}, {"accelerated", true, RendererWish::Accelerated},
        {"opengl", false, RendererWish::Auto},      {"soft", false, RendererWish::Auto},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        RendererWish wish = RendererWish::Accelerated;
        EXPECT_EQ(parseRendererWish(c.value, wish), c.valid);
        EXPECT_EQ(wish, c.wish);
    }
}

// The OpenGL is surely software only when an X server answered, has neither DRI3 nor DRI2, lists
// Mesa as its first vendor or has no GLX at all, and the environment has not redirected OpenGL.
// Every other mix gives false, including no vendor named and no answer at all.
TEST(RendererChoice, OnlyMesaWithoutDirectRenderingIsSurelySoftware) {
    auto server = [](bool dri3, bool dri2, bool glx, const char* vendors) {
        XServerGl s;
        s.answered = true;
        s.dri3 = dri3;
        s.dri2 = dri2;
        s.glx = glx;
        s.vendorNames = vendors;
        return s;
    };
    struct {
        const char* name;
        XServerGl server;
        bool redirected;
        bool software;
    } cases[] = {
        {"Xvfb, Xvnc, ssh -X: Mesa and no DRI", server(false, false, true, "mesa"), false, true},
        {"Mesa named first of two", server(false, false, true, "mesa nvidia"), false, true},
        {"no GLX at all: only Mesa's EGL could draw", server(false, false, false, ""), false, true},
        {"a GPU through DRI3", server(true, false, true, "mesa"), false, false},
        {"a GPU through DRI2 only", server(false, true, true, "mesa"), false, false},
        {"NVIDIA's own library needs no DRI", server(false, false, true, "nvidia"), false, false},
        {"no vendor named: libglvnd guesses", server(false, false, true, ""), false, false},
        {"OpenGL sent elsewhere by the environment", server(false, false, true, "mesa"), true, false},
        {"no X server answered", XServerGl{}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(openGlOnlyInSoftware(c.server, c.redirected), c.software);
    }
}

// A wish other than Auto decides alone. Next, SDL's variable: "software" gives Software, and any
// other non-empty name gives Accelerated. When it is null or empty, a software-only OpenGL gives
// Software, and otherwise AcceleratedUnlessCpuGl.
TEST(RendererChoice, TheWishComesFirstThenSdlsVariableThenTheServer) {
    struct {
        const char* name;
        RendererWish wish;
        const char* sdlDriver;
        bool glInSoftware;
        RendererPlan plan;
    } cases[] = {
        {"auto on a CPU-only OpenGL", RendererWish::Auto, nullptr, true, RendererPlan::Software},
        {"auto, the server cannot tell", RendererWish::Auto, nullptr, false,
         RendererPlan::AcceleratedUnlessCpuGl},
        {"forced software on a GPU", RendererWish::Software, nullptr, false, RendererPlan::Software},
        {"forced accelerated on llvmpipe", RendererWish::Accelerated, nullptr, true,
         RendererPlan::Accelerated},
        {"SDL_RENDER_DRIVER=software", RendererWish::Auto, "software", false, RendererPlan::Software},
        {"SDL_RENDER_DRIVER=opengl", RendererWish::Auto, "opengl", true, RendererPlan::Accelerated},
        {"an empty SDL_RENDER_DRIVER names nothing", RendererWish::Auto, "", true, RendererPlan::Software},
        {"the wish beats SDL's variable", RendererWish::Accelerated, "software", false,
         RendererPlan::Accelerated},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(planRenderer(c.wish, c.sdlDriver, c.glInSoftware), c.plan);
    }
}

// A renderer string counts as a CPU rasteriser when it names llvmpipe, softpipe, swrast or the
// software rasterizer, also when wrapped, as with zink over llvmpipe. GPU names, virgl over a GPU,
// an empty string and null all give false.
TEST(RendererChoice, CpuRasterisersAreKnownByName) {
    struct {
        const char* glRenderer;
        bool cpu;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa DRI swrast", true},
        {"zink (llvmpipe (LLVM 15.0.6, 256 bits))", true},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"virgl (AMD Radeon RX 6600)", false},
        {"", false},
        {nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.glRenderer ? c.glRenderer : "(none)");
        EXPECT_EQ(cpuRasteriser(c.glRenderer), c.cpu);
    }
}

} // namespace
