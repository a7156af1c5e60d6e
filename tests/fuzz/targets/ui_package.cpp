// UI package descriptors, and every item of a package that loads built into its object tree.
#include "FuzzTarget.h"
#include "uikit/GObject.h"
#include "uikit/Package.h"

FUZZ_TARGET(ui_package) {
    uikit::PackageRegistry registry;
    uikit::Package* package = nullptr;
    try {
        package = &registry.AddPackage(fuzz::Text(data), "Assets/UI/", nullptr, "Pkg_fui.bytes");
    } catch (const uikit::DescriptorError& e) {
        fuzz::ExpectNamed(e.what(), "Pkg_fui.bytes");
        return;
    }
    for (const auto& item : package->Items())
        (void)registry.CreateObject(package->Name(), item->name);
}
