// The connection diagram: which key or indicator LED is on view, stepping through the
// used ones with the arrow buttons, and the two lines that join its matrix row and
// column to the device's terminals on the picture.
#pragma once

#include "core/model/Project.hpp"

#include <string>

namespace kiv {

// A line on the 512 x 400 picture, x to the right and y downwards.
struct DiagramLine {
    int x1, y1, x2, y2;
    bool operator==(const DiagramLine&) const = default;
};

// What one step leaves on view: the position, the name for the name label, and the
// picture with its two lines.
struct DiagramView {
    int position = 0;
    std::string name; // Windows-1251
    const char* picture = nullptr;
    DiagramLine red{};  // matrix column (bit) to the first device terminal
    DiagramLine blue{}; // matrix row (byte) to the second device terminal
};

inline constexpr const char* kKeyPicture = "Condiag1.bmp";
inline constexpr const char* kIndicatorPicture = "Condiag2.bmp";
inline constexpr int kDiagramPen = 3; // pixels

class ConnectionDiagram {
  public:
    static constexpr int kPositions = 64;

    // Start-up: both positions 0.
    void Reset() { keyPosition_ = indicatorPosition_ = 0; }
    int KeyPosition() const { return keyPosition_; }
    int IndicatorPosition() const { return indicatorPosition_; }

    // Moves to the next used key (direction +1) or the previous one (-1), wrapping
    // between 63 and 0; with no key used it comes back to where it started.
    DiagramView StepKeyDiagram(const Project& project, int direction);
    DiagramView StepIndicatorDiagram(const Project& project, int direction);

    // The view at the current position without stepping (the hidden radio buttons).
    DiagramView KeyView(const Project& project) const;
    DiagramView IndicatorView(const Project& project) const;

    // Red: column terminal of k mod 8 to the device terminal (185, 380).
    static DiagramLine ColumnLine(int k);
    // Blue: row terminal of k div 8 to the device terminal (348, 380).
    static DiagramLine RowLine(int k);

  private:
    int keyPosition_ = 0;
    int indicatorPosition_ = 0;
};

} // namespace kiv
