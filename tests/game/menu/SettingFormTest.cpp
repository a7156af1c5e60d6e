// The settings form over the shipped package: the panel the adapter's number picks and its extra
// buttons, the toggles and choices writing the settings store, the language choice re-reading the texts
// in the new language, the cloud upload without network, and the overlays opening inside the form.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "engine/Clipboard.h"
#include "framework/BaseComponent.h"
#include "framework/EventHandler.h"
#include "framework/LocalizationComponent.h"
#include "framework/SettingComponent.h"
#include "game/campaign/SettingManager.h"
#include "game/core/Constant.h"
#include "game/core/MenueReadyMaskComponent.h"
#include "game/data/TableCompiler.h"
#include "game/data/localization/BytesLocalizationHelper.h"
#include "game/menu/SettingForm.h"
#include "game/menu/SettingLegacyForms.h"
#include "game/sdk/bridge/SDKBase.h"
#include "game/sdk/bridge/SDKFactory.h"
#include "game/ui/ChildViews.h"
#include "game/ui/UIFlyTextEventArgs.h"
#include "support/FormsHarness.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/ListView.h"
#include "uikit/TextField.h"

namespace game {
namespace {

// An adapter whose settings panel is the given number.
struct PanelAdapter : SDKBase {
    explicit PanelAdapter(int n) : number(n) {}
    int GetSettingPanel() override { return number; }
    int number;
};

// A forms harness with a settings store, a localization component and an SDK adapter that reports
// the wanted panel. The order in the constructor matters: the components are attached before
// GameEntry collects them, and the adapter maker is set before InitSDK asks for an adapter. Like
// any object whose address is bound into a handler, it must not be moved.
struct SettingRig {
    uitest::FormsHarness f;
    fw::SettingComponent* settings = nullptr;
    fw::LocalizationComponent* texts = nullptr;
    std::vector<std::string> toasts;

    explicit SettingRig(int panel = 0) {
        settings = &f.h.root->AddComponent<fw::SettingComponent>();
        // The store is kept in the harness's own data folder, so the tests read back what the form
        // wrote there.
        settings->SetFilePath(f.h.data / "settings.json");
        BytesLocalizationHelper::RegisterHelperTypes();
        texts = &f.h.root->AddComponent<fw::LocalizationComponent>();
        GameEntry::InitBuiltinComponents();
        // The panel number is captured by value, because the maker outlives the constructor's
        // argument.
        SDKFactory::SetAdapterMaker([panel] { return std::make_unique<PanelAdapter>(panel); });
        f.sdk->InitSDK([] {});
        f.h.events->Subscribe(
            UIFlyTextEventArgs::EventId(),
            fw::EventHandler::Bind(this, "toast", [this](void*, const fw::GameEventArgs& e) {
                toasts.push_back(static_cast<const UIFlyTextEventArgs&>(e).Content);
            }));
    }
    // The maker is held by the factory and not by the rig, so it is taken out here; otherwise the
    // next test would get this rig's panel number.
    ~SettingRig() { SDKFactory::SetAdapterMaker(nullptr); }

    // The shipped dictionary as the game reads it, in the language.
    void LoadTexts(fw::Language language) {
        const std::string text =
            uitest::ReadSourceContent("Assets/GameMain/Configs/DataTables/Localization.txt");
        const std::vector<uint8_t> bytes =
            TableCompiler::CompileAuthored("Localization", text, "Localization.txt");
        // The compiled table is both written as a resource and parsed directly below. The parse
        // fills the texts for now; the file is there for the form to read again when the language
        // changes.
        f.h.WriteResource("Assets/GameMain/Configs/DataTables/Localization.bytes",
                          std::string(bytes.begin(), bytes.end()));
        // The language is set before the parse, since the parse picks the texts of the current
        // language. It also stores the language key, which the tests rely on. A failed assert here
        // ends only this helper, not the test that called it.
        SettingManager::Instance().SetLanguage(language);
        ASSERT_TRUE(texts->ParseData(std::span<const uint8_t>(bytes)));
    }

    SettingForm* Open() { return f.Open<SettingForm>(UIFormId::SettingForm); }
    // True means only that the path led to an object, not that the click had an effect. It does
    // not look at visibility, so tests check Shown themselves. One frame runs after the click.
    bool Tap(SettingForm* form, const std::string& path) {
        uikit::GObject* obj = form->UI->FindByPath(path);
        if (obj == nullptr) return false;
        obj->FireClick();
        f.h.Step();
        return true;
    }
    static std::string Text(SettingForm* form, const std::string& path) {
        return childviews::TextOf(form->UI, path);
    }
    static int Page(SettingForm* form, const std::string& path) {
        return childviews::PageOf(form->UI->FindByPath(path));
    }
    // A missing object counts as not shown, so a false result does not prove that the path is
    // right. Tests therefore also expect true for the same path at some point.
    static bool Shown(SettingForm* form, const std::string& path) {
        uikit::GObject* obj = form->UI->FindByPath(path);
        return obj != nullptr && obj->Visible();
    }
};

TEST(SettingFormTest, ThePanelNumberPicksItsClassAndItsExtraButtons) {
    struct Case {
        int number;
        // A reference, because type_info cannot be copied.
        const std::type_info& type;
        std::vector<std::string> extras;
        // An extra button and the overlay its tap opens ("" for an SDK page).
        std::string tap, overlay;
    };
    const Case cases[] = {
        {0, typeid(SettingPanel0), {}, "", ""},
        {1, typeid(SettingPanel1), {"advice", "privacy", "agreement", "moregames"}, "advice", ""},
        {2, typeid(SettingPanel2), {"archive"}, "archive", "archivePanel"},
        {3, typeid(SettingPanel3), {"advice", "privacy"}, "privacy", "Privacy Policy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        SettingRig rig(c.number);
        SettingForm* form = rig.Open();
        ASSERT_NE(form, nullptr);
        ASSERT_NE(form->MainPanel(), nullptr);
        EXPECT_EQ(form->PanelNumber(), c.number);
        // Compares the runtime class of the object behind the base pointer, so a panel of a
        // derived or neighbouring class would not pass.
        EXPECT_EQ(typeid(*form->MainPanel()), c.type);
        const std::string panel = "window.settingPanel_" + std::to_string(c.number);
        // The same object, not just an equal one: the panel class must sit on the node of its own
        // number.
        ASSERT_EQ(form->MainPanel()->Root(), form->UI->FindByPath(panel));
        for (const std::string& extra : c.extras)
            EXPECT_NE(form->UI->FindByPath(panel + "." + extra), nullptr) << extra;
        // Panel 0 has no extra button to tap. For panel 1 the tap opens no overlay, so the test
        // only asks that the form stays open.
        if (c.tap.empty()) continue;
        ASSERT_TRUE(rig.Tap(form, panel + "." + c.tap));
        if (!c.overlay.empty()) {
            EXPECT_TRUE(SettingRig::Shown(form, c.overlay));
        }
        EXPECT_TRUE(rig.f.IsOpen(UIFormId::SettingForm));
    }
    EXPECT_EQ(SettingPanelBase::ClassNames(),
              (std::vector<std::string>{"GameMain.SettingPanel0", "GameMain.SettingPanel1",
                                        "GameMain.SettingPanel2", "GameMain.SettingPanel3"}));
    // A name outside the registered four gives null instead of a default panel.
    EXPECT_EQ(SettingPanelBase::Create("GameMain.SettingPanel4"), nullptr);
}

TEST(SettingFormTest, TogglesAndChoicesStoreTheirKeysAndTheLowFrameRateAppliesAtOnce) {
    SettingRig rig;
    // Starts from mode 2, so the tap on the low button below is a real change to 1.
    SettingManager::Instance().SetFrameRateMode(2);
    SettingForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    const std::string panel = "window.settingPanel_0.";
    ASSERT_TRUE(rig.Tap(form, panel + "musicToggle"));
    // The default passed to each read is the opposite of the expected value, so a key that was
    // never written fails the check. The sound toggle is tapped twice to see it go both ways.
    EXPECT_TRUE(rig.settings->GetBool(Constant::Setting::MusicMuted, false));
    ASSERT_TRUE(rig.Tap(form, panel + "musicEffToggle"));
    EXPECT_TRUE(rig.settings->GetBool(Constant::Setting::SoundMuted, false));
    ASSERT_TRUE(rig.Tap(form, panel + "musicEffToggle"));
    EXPECT_FALSE(rig.settings->GetBool(Constant::Setting::SoundMuted, true));

    ASSERT_TRUE(rig.Tap(form, panel + "fpsBtnLow"));
    EXPECT_EQ(rig.settings->GetInt(Constant::Setting::FrameRateMode, 0), 1);
    EXPECT_EQ(GameEntry::Base()->FrameRate(), SettingManager::BattleFrameRate) << "30 although on the menu";
    EXPECT_EQ(SettingRig::Page(form, "window.settingPanel_0"), 1) << "the frame controller";

    struct Quality {
        const char* button;
        int stored;
        std::vector<int> pages; // high, normal, low
    };
    // The buttons act as one choice: exactly one of the three shows page 1. The stored number
    // rises with the quality, and sdBtnLow is the middle level 1, not the lowest; that is
    // lastsdBtnLow with 0.
    for (const Quality& q : {Quality{"lastsdBtnLow", 0, {0, 0, 1}}, Quality{"sdBtnLow", 1, {0, 1, 0}},
                             Quality{"sdBtnHigh", 2, {1, 0, 0}}}) {
        SCOPED_TRACE(q.button);
        ASSERT_TRUE(rig.Tap(form, panel + q.button));
        EXPECT_EQ(rig.settings->GetInt(Constant::Setting::QualityLevel, -1), q.stored);
        EXPECT_EQ((std::vector<int>{SettingRig::Page(form, panel + "sdBtnHigh"),
                                    SettingRig::Page(form, panel + "sdBtnLow"),
                                    SettingRig::Page(form, panel + "lastsdBtnLow")}),
                  q.pages);
    }
    // A stored level the buttons do not know leaves them as they were.
    rig.settings->SetInt(Constant::Setting::QualityLevel, 5);
    // Opening the panel again makes it read the store. The last tap was sdBtnHigh, so its page 1
    // is what must survive the unknown level 5.
    form->MainPanel()->Open();
    EXPECT_EQ(SettingRig::Page(form, panel + "sdBtnHigh"), 1);
    EXPECT_EQ(SettingRig::Page(form, panel + "sdBtnLow"), 0);
    EXPECT_EQ(SettingRig::Page(form, panel + "lastsdBtnLow"), 0);
}

TEST(SettingFormTest, TheCurrentLanguageAsksNothingAndAnotherSwitchesTheOpenFormAfterConfirming) {
    SettingRig rig;
    rig.LoadTexts(fw::Language::ChineseSimplified);
    SettingForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(SettingRig::Text(form, "Tips"), "点击空白处关闭");
    ASSERT_TRUE(rig.Tap(form, "window.settingPanel_0.changeLanguage"));
    ASSERT_TRUE(SettingRig::Shown(form, "changeLanguagePanel"));
    // Kept for the whole test: the list and the form are read through the same pointers after the
    // switch, so the switch must refresh them in place and not rebuild them.
    auto* list = form->LanguagePanel().List();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->ItemCount(), 4);
    EXPECT_EQ(childviews::PageOf(list->ChildAt(1)), 1) << "simplified Chinese is current";
    EXPECT_EQ(childviews::PageOf(list->ChildAt(0)), 0);

    // The object names carry the language's number, not its place in the list: language_8 is the
    // second entry, language_14 the first.
    ASSERT_TRUE(rig.Tap(form, "changeLanguagePanel.panel.list.language_8"));
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::CommonConfirmTipsForm)) << "the current language asks nothing";

    ASSERT_TRUE(rig.Tap(form, "changeLanguagePanel.panel.list.language_14"));
    ASSERT_TRUE(rig.f.IsOpen(UIFormId::CommonConfirmTipsForm));
    // The value comes from LoadTexts, which stored the starting language. The tap alone must leave
    // it, and only the confirm button may replace it.
    EXPECT_EQ(rig.settings->GetString(Constant::Setting::Language), "ChineseSimplified")
        << "not before the confirm";
    auto* confirm = UIExtension::GetUIForm(rig.f.h.ui, UIFormId::CommonConfirmTipsForm);
    auto* ok = dynamic_cast<FGuiForm*>(confirm)->UI->FindByPath("window.btnConfirm");
    ASSERT_NE(ok, nullptr);
    ok->FireClick();
    rig.f.h.Step();
    rig.f.h.Step();
    EXPECT_EQ(rig.settings->GetString(Constant::Setting::Language), "English");
    EXPECT_EQ(rig.texts->Language(), fw::Language::English);
    ASSERT_TRUE(rig.f.IsOpen(UIFormId::SettingForm)) << "the game goes on";
    // The same two objects showed Chinese before, so this proves that the texts were read again
    // and also put on the open form.
    EXPECT_EQ(SettingRig::Text(form, "Tips"), "Tap outside to close");
    EXPECT_EQ(SettingRig::Text(form, "window.settingPanel_0.sdTitle"), "Graphics quality");
    EXPECT_EQ(childviews::PageOf(list->ChildAt(0)), 1) << "English is current now";
}

TEST(SettingFormTest, AnUploadWithoutNetworkShowsOneToastAndNoResult) {
    SettingRig rig(2);
    // Set before the form opens, so the archive panel finds uploads switched on.
    rig.f.sdk->IsUploadArchives = true;
    SettingForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(rig.Tap(form, "window.settingPanel_2.archive"));
    ASSERT_TRUE(SettingRig::Shown(form, "archivePanel"));
    ASSERT_TRUE(rig.Tap(form, "archivePanel.panel.storage"));
    // Waits a full second so that a late second toast or a result would still be caught by the
    // exact comparison below.
    rig.f.Seconds(1.f);
    // The toast shows the bare text key because this rig loads no dictionary.
    EXPECT_EQ(rig.toasts, (std::vector<std::string>{"text_Manualupload_Nonetwork"}));
    EXPECT_FALSE(SettingRig::Shown(form, "archivePanel")) << "the panel closes at once";
    // The mask component may be absent in the harness; if it is there, the failed upload must not
    // leave it covering the screen.
    if (MenueReadyMaskComponent* mask = GameEntry::MenuMask()) {
        EXPECT_FALSE(mask->IsStaticMaskShown());
    }
}

TEST(SettingFormTest, TheFeedbackAndPrivacyPanelsOpenAndCloseInsideTheForm) {
    SettingRig rig(3);
    rig.LoadTexts(fw::Language::English);
    SettingForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    // Each row gives the button on the panel, the overlay it shows and the path of that overlay's
    // close button. The overlays are objects inside the settings form, so closing one must leave
    // the form open.
    for (const auto& [button, overlay, close] :
         {std::tuple{"advice", "Feedback", "Feedback.n92.close"},
          std::tuple{"privacy", "Privacy Policy", "Privacy Policy.n91.close"}}) {
        SCOPED_TRACE(button);
        EXPECT_FALSE(SettingRig::Shown(form, overlay));
        ASSERT_TRUE(rig.Tap(form, std::string("window.settingPanel_3.") + button));
        EXPECT_TRUE(SettingRig::Shown(form, overlay));
        ASSERT_TRUE(rig.Tap(form, close));
        EXPECT_FALSE(SettingRig::Shown(form, overlay));
        EXPECT_TRUE(rig.f.IsOpen(UIFormId::SettingForm));
    }
    ASSERT_TRUE(rig.Tap(form, "window.settingPanel_3.advice"));
    ASSERT_TRUE(rig.Tap(form, "Feedback.n92.copy"));
    EXPECT_EQ(engine::Clipboard::Main().Text(), "support@feedback.invalid");
    // English words, since this rig loaded the English dictionary. The exact list also shows that
    // opening and closing the two panels raised no toast.
    EXPECT_EQ(rig.toasts, (std::vector<std::string>{"Copied to the clipboard"}));
    // An unknown command must be ignored: the form has to be alive for the next tap, on the
    // background, which is what closes it.
    form->CallFunc("NoSuchCommand");
    ASSERT_TRUE(rig.Tap(form, "bg"));
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::SettingForm));
}

TEST(SettingFormTest, TheOlderLanguageSwitchAsksWithTheLanguagesNameAndTheGiftCodeOnlyEchoes) {
    SettingRig rig;
    auto* sw = rig.f.Open<SettingGswitchLanguageForm>(UIFormId::SettingGswitchLanguageForm);
    ASSERT_NE(sw, nullptr);
    ASSERT_NE(sw->List(), nullptr);
    ASSERT_EQ(sw->List()->ItemCount(), 3);
    // The third entry is traditional Chinese, and the question that opens must name it in its own
    // script.
    sw->List()->ChildAt(2)->FireClick();
    rig.f.h.Step();
    auto* tips = dynamic_cast<FGuiForm*>(UIExtension::GetUIForm(rig.f.h.ui, UIFormId::SettingTipsForm));
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(childviews::TextOf(tips->UI, "content"),
              " 确认切换“繁體中文”语言吗？\n确认后将自动重启游戏生效");
    tips->UI->FindByPath("btnClose")->FireClick();
    rig.f.h.Step();
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::SettingTipsForm));
    // The key can be absent altogether because this test never calls LoadTexts, which would have
    // stored a language.
    EXPECT_FALSE(rig.settings->Has(Constant::Setting::Language)) << "closing changes nothing";

    auto* gift = rig.f.Open<SettingGiftExchangeForm>(UIFormId::SettingGiftExchangeForm);
    ASSERT_NE(gift, nullptr);
    childviews::SetText(gift->UI, "input", "ABC");
    gift->UI->FindByPath("btnFix")->FireClick();
    rig.f.h.Step();
    ASSERT_FALSE(rig.toasts.empty());
    // The code is only put behind a fixed text: ABC comes back as the last toast, with nothing
    // granted being checked here.
    EXPECT_EQ(rig.toasts.back(), "兑换礼包ABC");
}

} // namespace
} // namespace game
