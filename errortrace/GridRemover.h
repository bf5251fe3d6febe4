#pragma once

namespace Tasquel {

class FlexGrid;

// Removes one data row of a grid with a header row, for the error dialog.
class GridRemover {
public:
    // A grid of at most two rows is cut down to its header row; otherwise
    // row i goes. The grid then takes the focus if it is visible and enabled
    // and its window is on screen; before that, nothing moves the focus.
    static void GRDRemover(FlexGrid*& grd, int& i);
};

} // namespace Tasquel
