/*
 * Checks the interface components one by one: rectangles and scaling, vertical layout, scrolling,
 * text entry, toggles, tweens and the search for shown widgets. Each test builds a small canvas,
 * sets fields on a component and reads the result back as rectangles, values or events. Layouts
 * and tweens need frames to take effect, a quarter second each, while rectangles and scroll
 * positions are read directly after they are set. Expected positions count upwards from the
 * lower-left corner of the screen.
 */
#include <gmock/gmock.h>

#include "engine/input/Screen.h"
#include "engine/log/LogCapture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/ScreenAnimation.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using Widgets = UiFixture;

TEST_F(Widgets, RectanglesFollowAnchorsPivotAndSize) {
  GameObject* canvas = MakeCanvas("hud", 0);
  EXPECT_EQ(canvas->GetComponent<RectTransform>()->ScreenRect(), (Rect{0, 0, 1920, 1080}));
  GameObject* bar = world().CreateObject("bar", canvas->transform());
  auto* rect = bar->AddComponent<RectTransform>();
  rect->anchorMin = {0, 1};
  rect->anchorMax = {1, 1};
  rect->pivot = {0.5f, 1};
  // Where the anchors are apart, the size is added to the space between them: 1920 - 40 = 1880
  // wide. Where they meet, as vertically here, it is the height itself.
  rect->sizeDelta = {-40, 100};
  rect->anchoredPosition = {0, -10};
  // The pivot is the middle of the top edge. It hangs 10 below the screen's top at 1070, so the
  // foot is at 970, and half of 1880 left of 960 gives 20.
  EXPECT_EQ(rect->ScreenRect(), (Rect{20, 970, 1880, 100}));
  GameObject* icon = world().CreateObject("icon", bar->transform());
  auto* iconRect = icon->AddComponent<RectTransform>();
  iconRect->sizeDelta = {50, 50};
  // With its anchors and pivot left alone the icon is centred on the bar, whose middle is (960,
  // 1020); 25 less on each axis gives (935, 995).
  EXPECT_EQ(iconRect->ScreenRect(), (Rect{935, 995, 50, 50}));
}

TEST_F(Widgets, TheScreenSizeIsConfigurableAndChecked) {
  Screen& screen = Screen::Current();
  EXPECT_EQ(screen.width(), 1920);
  EXPECT_EQ(screen.height(), 1080);
  EXPECT_TRUE(screen.IsLandscape());
  LogCapture log;
  // A side of 0 is outside the allowed range, so the call returns false and warns.
  EXPECT_FALSE(screen.SetSize(0, 720));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Screen size 0 x 720 refused: each side must be 1 to 16384 pixels"));
  EXPECT_TRUE(screen.SetSize(1080, 2340));
  EXPECT_FALSE(screen.IsLandscape());
  EXPECT_EQ(MakeCanvas("hud", 0)->GetComponent<RectTransform>()->ScreenRect(), (Rect{0, 0, 1080, 2340}));
}

// A layout made for a 1080-pixel-high screen keeps its proportions on a
// smaller one, from the canvas down to a nested widget.
TEST_F(Widgets, AReferenceHeightScalesOffsetsAndSizesToTheScreen) {
  ASSERT_TRUE(Screen::Current().SetSize(640, 360));
  GameObject* canvas = MakeCanvas("hud", 0);
  canvas->GetComponent<Canvas>()->referenceHeight = 1080;
  GameObject* stick = MakeWidget("stick", canvas, {90, 60, 300, 300});
  GameObject* knob = MakeWidget("knob", stick, {30, 30, 60, 60});
  EXPECT_EQ(canvas->GetComponent<RectTransform>()->ScreenRect(), (Rect{0, 0, 640, 360}));
  // The scale is 360 / 1080, a third: 90, 60 and 300 become 30, 20 and 100.
  EXPECT_EQ(stick->GetComponent<RectTransform>()->ScreenRect(), (Rect{30, 20, 100, 100}));
  // The knob's own offset is scaled once and added to the stick's scaled corner: 30 + 30 / 3 = 40
  // and 20 + 30 / 3 = 30.
  EXPECT_EQ(knob->GetComponent<RectTransform>()->ScreenRect(), (Rect{40, 30, 20, 20}));
  EXPECT_FLOAT_EQ(Canvas::ScaleAt(*knob->transform()), 1.0f / 3.0f);
}

TEST_F(Widgets, TheSafeAreaFitterFillsTheWholeScreen) {
  GameObject* canvas = MakeCanvas("hud", 0);
  GameObject* panel = MakeWidget("panel", canvas, {10, 10, 20, 20});
  panel->AddComponent<SafeAreaFitter>();
  // The small rectangle the panel was made with is replaced as soon as the fitter is added,
  // without a frame.
  EXPECT_EQ(panel->GetComponent<RectTransform>()->ScreenRect(), (Rect{0, 0, 1920, 1080}));
}

TEST_F(Widgets, AVerticalLayoutStacksItsActiveChildren) {
  GameObject* list = MakeWidget("list", MakeCanvas("board", 0), {0, 0, 400, 1000});
  auto* layout = list->AddComponent<VerticalLayoutGroup>();
  layout->padding.top = 10;
  layout->padding.bottom = 20;
  layout->spacing = 5;
  GameObject* a = MakeWidget("a", list, {0, 0, 400, 100});
  GameObject* hidden = MakeWidget("hidden", list, {0, 0, 400, 999});
  // An inactive child takes neither its height nor a gap; its 999 pixels would push the next row
  // far out of place.
  hidden->SetActive(false);
  GameObject* b = MakeWidget("b", list, {0, 0, 400, 50});
  Frame();
  // Rows run down from the top: 1000 - 10 - 100 = 890 for the first, then 890 - 5 - 50 = 835 for
  // the second.
  EXPECT_EQ(a->GetComponent<RectTransform>()->ScreenRect(), (Rect{0, 890, 400, 100}));
  EXPECT_EQ(b->GetComponent<RectTransform>()->ScreenRect(), (Rect{0, 835, 400, 50}));
  EXPECT_FLOAT_EQ(layout->PreferredHeight(), 10 + 100 + 5 + 50 + 20);
}

// On a canvas drawn at half its reference size, the list and its scroll keep the sizes they were given.
TEST_F(Widgets, AScaledCanvasKeepsTheLaidOutHeightsAndTheScrollInItsOwnUnits) {
  ASSERT_TRUE(Screen::Current().SetSize(960, 540));
  GameObject* canvas = MakeCanvas("board", 0);
  canvas->GetComponent<Canvas>()->referenceHeight = 1080;
  GameObject* view = MakeWidget("view", canvas, {0, 0, 400, 400});
  auto* scroll = view->AddComponent<ScrollRect>();
  GameObject* list = MakeWidget("list", view, {0, 0, 400, 1000});
  auto* listRect = list->GetComponent<RectTransform>();
  // All anchored to the view's top-left corner, so the vertical position reads directly as how far
  // the content is scrolled up.
  listRect->anchorMin = listRect->anchorMax = listRect->pivot = {0, 1};
  listRect->anchoredPosition = {};
  scroll->content = listRect;
  auto* layout = list->AddComponent<VerticalLayoutGroup>();
  layout->spacing = 10;
  GameObject* a = MakeWidget("a", list, {0, 0, 400, 100});
  GameObject* b = MakeWidget("b", list, {0, 0, 400, 100});
  // Several frames let the layout run repeatedly. If it mixed screen pixels with canvas units, the
  // heights would drift by the scale of one half each time.
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_FLOAT_EQ(a->GetComponent<RectTransform>()->sizeDelta.y, 100);
  // One row of 100 and a gap of 10 below the top, in the canvas's units and not the 55 pixels seen
  // on the screen.
  EXPECT_FLOAT_EQ(b->GetComponent<RectTransform>()->anchoredPosition.y, -110);
  EXPECT_FLOAT_EQ(layout->PreferredHeight(), 210);
  scroll->SetVerticalNormalizedPosition(0.0f);
  // The content is 1000 high in a view of 400, which leaves 600 to scroll.
  EXPECT_FLOAT_EQ(listRect->anchoredPosition.y, 600);  // the content's foot at the view's foot
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
  PointerEventData drag;
  drag.delta = {0, -50};  // screen pixels: a hundred of the content's own
  // The handler is called directly, without the pointer system, so the delta is the one value that
  // matters here.
  scroll->OnDrag(drag);
  EXPECT_FLOAT_EQ(listRect->anchoredPosition.y, 500);
  ASSERT_TRUE(Screen::Current().SetSize(1920, 1080));
}

TEST_F(Widgets, AScrollViewMapsItsVerticalPositionOntoTheContent) {
  GameObject* view = MakeWidget("view", MakeCanvas("board", 0), {0, 0, 400, 400});
  auto* scroll = view->AddComponent<ScrollRect>();
  GameObject* content = world().CreateObject("content", view->transform());
  auto* contentRect = content->AddComponent<RectTransform>();
  contentRect->anchorMin = {0, 1};
  contentRect->anchorMax = {1, 1};
  contentRect->pivot = {0.5f, 1};
  contentRect->sizeDelta = {0, 1400};
  scroll->content = contentRect;
  // Position 1 is the top of the content and 0 its foot.
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
  scroll->SetVerticalNormalizedPosition(0.25f);
  // The content can travel 1400 - 400 = 1000, and a position of 0.25 lies three quarters of the
  // way down, at 750.
  EXPECT_FLOAT_EQ(contentRect->anchoredPosition.y, 750.0f);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.25f);
  // Values out of range are clamped, here to the foot.
  scroll->SetVerticalNormalizedPosition(-3.0f);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
  UiTweens::VerticalNormalizedPosition(*scroll, 1.0f, 0.5f);
  Frame();
  // Two frames add up to the tween's 0.5 seconds.
  Frame();
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
}

TEST_F(Widgets, AnInputFieldCapsWholeCharactersAndReportsTheEndOfEditing) {
  GameObject* box = MakeWidget("name", MakeCanvas("profile", 0), {0, 0, 400, 80});
  auto* field = box->AddComponent<InputField>();
  auto* label = box->AddComponent<Text>();
  field->textComponent = label;
  // The limit counts characters, not bytes. "Zoë" is three characters but four bytes in UTF-8, so
  // a count of bytes would leave no room for the "<".
  field->characterLimit = 4;
  std::string ended;
  field->onEndEdit.AddListener([&](const std::string& text) { ended = text; });
  field->ActivateInputField();
  field->Type("Zoë");
  field->Type("<b>ü");  // markup typed by the player stays plain text
  EXPECT_EQ(field->text(), "Zoë<");
  EXPECT_EQ(label->text, "Zoë<");
  // With rich text on, a player could restyle the label by typing tags.
  EXPECT_FALSE(label->richText);
  field->EndEdit();
  EXPECT_EQ(ended, "Zoë<");
  EXPECT_EQ(InputField::Capped("ééé", 2), "éé");
}

// Keys reach the field only between its activation and the end of the edit; the first replace its text.
TEST_F(Widgets, AnInputFieldTakesKeysOnlyWhileItIsBeingEdited) {
  LogCapture log;
  auto* field = MakeWidget("name", MakeCanvas("profile", 0), {0, 0, 400, 80})->AddComponent<InputField>();
  std::vector<std::string> ended;
  field->onEndEdit.AddListener([&](const std::string& text) { ended.push_back(text); });
  // Setting the text from code works without an edit, unlike typing.
  field->SetText("Player #1000");
  field->Type("Mia");
  // No edit was begun, so ending one raises no event.
  field->EndEdit();
  EXPECT_EQ(field->text(), "Player #1000") << "no keyboard, no keys";
  EXPECT_TRUE(ended.empty());
  EXPECT_THAT(log.Texts(LogLevel::Warning),
              ::testing::ElementsAre("InputField name: keys typed while it is not being edited; ignored"));

  field->ActivateInputField();
  EXPECT_TRUE(field->isFocused());
  // Empty input must not use up the selection: the next real key still has to replace the whole
  // name.
  field->Type("");
  EXPECT_EQ(field->text(), "Player #1000") << "no key pressed changes nothing";
  field->Type("Mi");
  field->Type("a");
  EXPECT_EQ(field->text(), "Mia") << "the first keys replace the selected name, the next add to it";
  field->EndEdit();
  // The second call finds no edit open and must not report the name again.
  field->EndEdit();
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"Mia"})) << "one end for one edit";
}

TEST_F(Widgets, AToggleFlipsOnClickAndShowsItsMark) {
  GameObject* canvas = MakeCanvas("settings", 0);
  GameObject* box = MakeWidget("sound", canvas, {0, 0, 100, 100});
  auto* toggle = box->AddComponent<Toggle>();
  Image* mark = MakeWidget("mark", box, {0, 0, 100, 100})->GetComponent<Image>();
  // The mark covers the whole box, so with this off the taps land on the box's own image.
  mark->raycastTarget = false;
  toggle->graphic = mark;
  std::vector<bool> values;
  toggle->onValueChanged.AddListener([&](bool on) { values.push_back(on); });
  Tap({50, 50});
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(mark->enabled());
  Tap({50, 50});
  // Turns the toggle on without calling the listener, so the list below holds the two taps and
  // nothing more.
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_EQ(values, (std::vector<bool>{true, false}));
}

TEST_F(Widgets, ImageAndTextTweensReachTheirEnds) {
  GameObject* canvas = MakeCanvas("hud", 0);
  Image* bar = MakeWidget("bar", canvas, {0, 0, 100, 10})->GetComponent<Image>();
  bar->SetFillAmount(0.0f);
  UiTweens::FillAmount(*bar, 0.8f, 0.5f);
  auto* label = MakeWidget("count", canvas, {0, 0, 100, 10})->AddComponent<Text>();
  UiTweens::ColorTo(*label, Color::Green(), 0.5f);
  // Runs on the same image as the fill tween. Both must reach their ends, so neither may replace
  // the other.
  UiTweens::Fade(*bar, 0.25f, 0.5f);
  Frame();
  EXPECT_GT(bar->fillAmount(), 0.0f);
  Frame();
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.8f);
  EXPECT_EQ(label->color, Color::Green());
  EXPECT_FLOAT_EQ(bar->color.a, 0.25f);
}

TEST_F(Widgets, AWidgetIsShownOnlyWhenThePlayerCanSeeIt) {
  GameObject* canvas = MakeCanvas("hud", 0);
  GameObject* panelObject = MakeWidget("panel", canvas, {0, 0, 500, 500});
  auto* panel = panelObject->AddComponent<ScreenAnimation>();
  GameObject* ok = MakeWidget("ok", panelObject, {0, 0, 100, 100});
  EXPECT_EQ(UiQuery::FindShownWidget(world(), "ok"), ok->GetComponent<RectTransform>());
  // The object stays active, so a check of active objects alone would still call the button shown.
  panel->Hide(true, false);
  EXPECT_FALSE(UiQuery::IsShown(*ok));
  EXPECT_EQ(UiQuery::FindShownWidget(world(), "ok"), nullptr);
  // A hidden widget and a name that does not exist give the same null result, so callers cannot
  // tell them apart.
  EXPECT_EQ(UiQuery::FindShownWidget(world(), "missing"), nullptr);
  // Shown again first, so that the disabled canvas is the sole reason for the next answer.
  panel->Show(true);
  canvas->GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_FALSE(UiQuery::IsShown(*ok));
}

TEST_F(Widgets, ALabelInTheWorldIsSeenButIsNoWidgetToFind) {
  GameObject* price = MakeWidget("Price", MakeWorldCanvas("PadPrice", 0), {0, 0, 100, 40});
  EXPECT_TRUE(UiQuery::IsShown(*price));
  // The search covers the screen's interface, so a label in the world is passed over even though
  // it can be seen. That lets a screen widget of the same name be found without confusion.
  EXPECT_EQ(UiQuery::FindShownWidget(world(), "Price"), nullptr);
  GameObject* onScreen = MakeWidget("Price", MakeCanvas("shop", 0), {0, 0, 100, 40});
  EXPECT_EQ(UiQuery::FindShownWidget(world(), "Price"), onScreen->GetComponent<RectTransform>());
}

}  // namespace
}  // namespace engine
