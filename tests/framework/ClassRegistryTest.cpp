/*
 * Exercises a registry that maps full class names to factories for a common base class. Entries
 * can be found by name or by C++ type, and names are listed in the order of registration. An
 * unknown name gives null, while registering a name twice throws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/ClassRegistry.h"

namespace {

struct Shape {
    virtual ~Shape() = default;
    virtual std::string Kind() const = 0;
};
struct Circle : Shape {
    std::string Kind() const override { return "circle"; }
};
struct Square : Shape {
    std::string Kind() const override { return "square"; }
};

TEST(ClassRegistryTest, MakesRegisteredClassesByNameAndListsThemInOrder) {
    fw::ClassRegistry<Shape> registry;
    registry.Register<Square>("GameMain.Square");
    // This form takes the factory as a callable, so the type used by FindByType has to be passed
    // beside it.
    registry.Register(
        "GameMain.Circle", [] { return std::make_unique<Circle>(); }, typeid(Circle));

    const auto* entry = registry.Find("GameMain.Circle");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->type, std::type_index(typeid(Circle)));
    EXPECT_EQ(entry->Create()->Kind(), "circle");
    EXPECT_EQ(registry.Create("GameMain.Square")->Kind(), "square");
    EXPECT_EQ(registry.FindByType(typeid(Square))->name, "GameMain.Square");

    // Names match as a whole; the part after the dot is not enough.
    EXPECT_EQ(registry.Find("Circle"), nullptr);
    EXPECT_EQ(registry.Create("GameMain.Triangle"), nullptr);
    EXPECT_EQ(registry.Names(), (std::vector<std::string_view>{"GameMain.Square", "GameMain.Circle"}));
}

TEST(ClassRegistryTest, DuplicateNameThrowsAndKeepsTheFirst) {
    fw::ClassRegistry<Shape> registry;
    registry.Register<Square>("GameMain.Shape");
    EXPECT_THROW(registry.Register<Circle>("GameMain.Shape"), fw::FrameworkError);
    // The failed call must leave the entry untouched: Square is still made, and the size stays 1.
    EXPECT_EQ(registry.Create("GameMain.Shape")->Kind(), "square");
    EXPECT_EQ(registry.Size(), 1u);
}

} // namespace
