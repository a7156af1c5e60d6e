#pragma once
// The screen's size and density. Headless, 1080x1920 unless the device environment says otherwise.
namespace engine {

class Screen {
public:
    Screen(int width = 1080, int height = 1920, float dpi = 440.f);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // The newest live screen; without one, a default 1080x1920 screen.
    static Screen& Main();

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    float Dpi() const { return m_Dpi; }
    // Sizes below 1 pixel are raised to 1. Headless the size only changes what the screen reports.
    void SetResolution(int width, int height, bool fullScreen = true);
    bool FullScreen() const { return m_FullScreen; }

private:
    int m_Width;
    int m_Height;
    float m_Dpi;
    bool m_FullScreen = true;
    Screen* m_Previous = nullptr;
};

} // namespace engine
