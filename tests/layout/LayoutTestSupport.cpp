/*
 * Turns a few numbers and options into seated inputs and finished layouts for the layout tests.
 * Seats are assigned last, from the inputs as they then stand. BuildFresh seats its argument
 * again, so a test may change inputs and pass them straight on.
 */
#include "layout/LayoutTestSupport.h"

#include <gtest/gtest.h>

#include "layout/SeatModel.h"

namespace ovanta {

LayoutInputs MakeInputs(int tableFormat, int sizeClass, std::initializer_list<int> options) {
    LayoutInputs in;
    in.TableFormat = tableFormat;
    in.SizeClass = sizeClass;
    for (int option : options)
        in.SetOption(option, true);
    return Seated(in);
}

LayoutInputs Seated(LayoutInputs inputs) {
    inputs.Seats = AssignSeats(inputs);
    return inputs;
}

TableLayout BuildFresh(const LayoutInputs& inputs, const ControlDesign& design) {
    TableLayout layout;
    const std::string error = BuildTableLayout(Seated(inputs), layout, design);
    EXPECT_EQ(error, "");
    return layout;
}

TableLayout BuildFresh(int tableFormat, int sizeClass, std::initializer_list<int> options) {
    return BuildFresh(MakeInputs(tableFormat, sizeClass, options));
}

}  // namespace ovanta
