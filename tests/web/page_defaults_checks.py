"""The web page's defaults under a browser's locale: its texts in the locale's language, the revised kit on
the region's paper downloaded as the command line's, the first screen at desktop and phone size; and the page
before its whole module has come."""

import io
import zipfile

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select, WebDriverWait

from web_page import Page, canvas_inked, check, download, start_browser


# The defaults under a browser's locale: (locale, the page's language, its label of the latitude, the kit's
# options as the command line takes them, the kit button's count of pages in that language).
LOCALE_CASES = [
    ("de-DE", "de", "Geographische Breite", ["--layout", "revised", "--lang", "de", "--paper", "a4"], "vier"),
    ("en-US", "en", "Latitude", ["--layout", "revised", "--lang", "en", "--paper", "letter"], "five"),
]


# The first screens a newcomer meets: (name, CSS pixels wide and high, a phone's).
SCREENS = [("desktop", 1280, 900, False), ("phone", 390, 844, True)]


# The page's own texts: every element whose text or accessible name the page's language sets.
PAGE_TEXTS_SCRIPT = """
    return [...document.querySelectorAll('[data-text]')].map((e) => [e.dataset.text, e.textContent])
      .concat([...document.querySelectorAll('[data-text-label]')].map((e) => [e.dataset.textLabel, e.getAttribute('aria-label')]));
"""


def page_texts(driver):
    return dict(driver.execute_script(PAGE_TEXTS_SCRIPT))


# The instrument view's texts at one date and time: its tab, controls, headings and accessible names, the rule's
# choices of its own (the Sun, by hand) and the readouts, which say the same moment in the page's language.
INSTRUMENT_TEXTS_SCRIPT = """
    window.tessarindolInstrument.setDateTime("2026-03-20", "21:30");
    const root = document.getElementById("instrument");
    const texts = [["tab", document.getElementById("tab-instrument").textContent],
                   ["now", document.getElementById("instrument-now").textContent]];
    root.querySelectorAll("label").forEach((e, i) => texts.push([`label ${i}`, e.firstChild.textContent.trim()]));
    root.querySelectorAll("h3, th[scope=col]").forEach((e, i) => texts.push([`heading ${i}`, e.textContent]));
    for (const e of root.querySelectorAll("[aria-label]")) texts.push([`name of #${e.id}`, e.getAttribute("aria-label")]);
    for (const e of root.querySelectorAll("#instrument-rule option[value=sun], #instrument-rule option[value=hand]"))
      texts.push([`rule ${e.value}`, e.textContent]);
    for (const id of ["instrument-basis", "instrument-sun", "instrument-daylight", "instrument-rise-set"])
      texts.push([id, document.getElementById(id).textContent]);
    return texts;
"""


def instrument_texts(driver):
    """The instrument view's texts (see INSTRUMENT_TEXTS_SCRIPT), keyed "instrument: …"; the tab shown before is
    shown again."""
    shown = driver.find_element(By.CSS_SELECTOR, "[role=tab][aria-selected=true]").get_attribute("id")
    driver.find_element(By.ID, "tab-instrument").click()
    WebDriverWait(driver, 10).until(lambda d: d.find_element(By.ID, "instrument-canvas").is_displayed())
    texts = {f"instrument: {key}": text for key, text in driver.execute_script(INSTRUMENT_TEXTS_SCRIPT)}
    # The summary spoken to a screen reader waits for the turning to stop.
    WebDriverWait(driver, 10).until(lambda d: d.find_element(By.ID, "instrument-said").get_attribute("textContent"))
    texts["instrument: instrument-said"] = driver.find_element(By.ID, "instrument-said").get_attribute("textContent")
    driver.find_element(By.ID, shown).click()
    return texts


def check_first_screen(driver, url, what):
    """At each screen size, loaded afresh: the latitude and town fields, the whole preview (painted), the kit's
    download button and every tab, whole, lie inside the viewport, without scrolling."""
    for name, width, height, mobile in SCREENS:
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": width, "height": height, "deviceScaleFactor": 3 if mobile else 1, "mobile": mobile})
        try:
            page = Page(driver, url, classic_kit=False)
            viewport = driver.execute_script("return [innerWidth, innerHeight, scrollY]")
            check(viewport == [width, height, 0], f"{what}, {name}: the viewport is {viewport}")
            for element in ["latitude", "place", "preview-image", "download-kit"]:
                box = driver.execute_script(
                    "const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                    "return [r.left, r.top, r.right, r.bottom];", element)
                check(box[0] >= 0 and box[1] >= 0 and box[2] <= width and box[3] <= height and box[2] > box[0],
                      f"{what}, {name} ({width}×{height}): #{element} at {[round(v) for v in box]} is not on the first screen")
            check(canvas_inked(page) > 0.005, f"{what}, {name}: the preview on the first screen is blank")
            # Every tab in view, whole, the instrument's among them: a newcomer with a phone sees it is there.
            tabs = driver.execute_script(
                "return [...document.querySelectorAll('[role=tab]')].map((e) => {"
                "  const r = e.getBoundingClientRect();"
                "  return [e.id, e.textContent, r.left, r.top, r.right, r.bottom, e.scrollWidth <= e.clientWidth]; })")
            outside = [(text, [round(v) for v in box]) for _, text, *box, whole in tabs
                       if not (box[0] >= 0 and box[1] >= 0 and box[2] <= width and box[3] <= height and whole)]
            check("tab-instrument" in [tab[0] for tab in tabs] and not outside,
                  f"{what}, {name} ({width}×{height}): tabs not whole on the first screen: {outside}")
        finally:
            driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


def check_locale_defaults(driver, url, cli, downloads, stars, locale, language, latitude_label, cli_args, count,
                          english_texts):
    """A newcomer's page under a browser locale: its texts in the locale's language, none left in English; the
    revised kit with its guide, in that language, on the region's paper, downloaded as the command line's kit;
    the language menu saying what the pages are under either layout; the classic kit one click away and back;
    a language chosen by hand kept through the layouts."""
    page = Page(driver, url, classic_kit=False)
    page.cli = cli
    what = f"locale {locale}"
    check(driver.execute_script("return document.documentElement.lang") == language, f"{what}: the page's lang")
    check(driver.find_element(By.CSS_SELECTOR, "label[for=latitude]").text == latitude_label,
          f"{what}: the latitude is labelled {driver.find_element(By.CSS_SELECTOR, 'label[for=latitude]').text!r}")
    texts = page_texts(driver) | instrument_texts(driver)
    check(all(texts.values()), f"{what}: texts missing: {[k for k, v in texts.items() if not v]}")
    # The catalogue format's code (the flags and the example's number) stays code in every language.
    code = [e.get_attribute("textContent") for e in driver.find_elements(By.CSS_SELECTOR, "#catalogue-format li code, #catalogue-format p code")]
    check(code == ["1", "0", "101.2872", "1", "1", "0"], f"{what}: the catalogue format's code reads {code}")
    if english_texts is not None:
        same = [key for key, text in texts.items() if english_texts.get(key) == text]
        check(not same, f"{what}: these texts are left in English: {same}")
    options = driver.execute_script("return window.tessarindolPage.readOptions()")
    chosen = {key: options[key] for key in ["language", "paper", "layout", "guide", "rete"]}
    box = driver.find_element(By.ID, "guide")
    check(chosen["layout"] == "revised" and chosen["paper"] == cli_args[-1] and chosen["language"] == language
          and box.is_selected() and not box.is_enabled() and chosen["rete"] == "film",
          f"{what}: the kit's options start as {chosen}")
    check(f" {count} " in driver.find_element(By.ID, "download-kit").text,
          f"{what}: the kit button says {driver.find_element(By.ID, 'download-kit').text!r}")
    # The default kit is the command line's for these options, page by page.
    expected = cli.pages("--stars", str(stars.with_name("stars_revised.txt")), *cli_args, "51.1")
    archive = download(page, downloads, "#download-kit", "tessarindol_51.1N_pdf.zip")
    with zipfile.ZipFile(io.BytesIO(archive)) as kit:
        check(kit.namelist() == list(expected) and all(kit.read(n) == expected[n] for n in expected),
              f"{what}: the default kit {kit.namelist()} is not the command line's {cli_args}")

    menu = Select(driver.find_element(By.ID, "language"))
    classic_texts = menu.options[0]
    check(menu.first_selected_option.get_attribute("value") == language and not classic_texts.is_enabled(),
          f"{what}: under the revised layout the menu shows {menu.first_selected_option.text!r}, classic texts offered")
    # The classic kit and back, one click each.
    button = driver.find_element(By.ID, "classic-kit")
    offered = button.text
    button.click()
    options = driver.execute_script("return window.tessarindolPage.readOptions()")
    check((options["layout"], options["language"], options["guide"]) == ("classic", "", False)
          and classic_texts.is_enabled() and menu.first_selected_option.get_attribute("value") == ""
          and not box.is_selected() and box.is_enabled() and button.text != offered,
          f"{what}: the classic kit's button gives {options['layout']}, {options['language']!r}, guide {options['guide']}")
    check(sorted(page.tabs()) == ["tq_mater", "tq_materb", "tq_rete"] + (["tq_rules"] if "letter" in cli_args else []),
          f"{what}: the classic kit's tabs are {page.tabs()}")
    # The revised layout chosen by hand from the classic texts: the menu says English, as the pages are.
    page.set_option("layout", "revised")
    check(menu.first_selected_option.get_attribute("value") == "en",
          f"{what}: revised from the classic texts, the menu says {menu.first_selected_option.text!r}")
    page.set_option("stars", "none")
    driver.find_element(By.ID, "tab-tq_guide").click()
    english = cli.pages("--no-stars", "--format", "svg", "--layout", "revised", "--lang", "en", *cli_args[-2:], "51.1")
    check(page.preview_text().encode() == english["tq_guide.svg"], f"{what}: the guide is not the English one")
    page.set_option("layout", "classic")
    check(menu.first_selected_option.get_attribute("value") == "", f"{what}: the classic texts do not come back")
    button.click()
    options = driver.execute_script("return window.tessarindolPage.readOptions()")
    check((options["layout"], options["language"]) == ("revised", language) and button.text == offered,
          f"{what}: back from the classic kit: {options['layout']}, {options['language']!r}")
    # A language chosen by hand wins over the defaults, whatever the layout.
    menu.select_by_value("fr")
    for layout in ["classic", "revised"]:
        page.set_option("layout", layout)
        check(driver.execute_script("return window.tessarindolPage.readOptions().language") == "fr",
              f"{what}: French chosen by hand is lost with the {layout} layout")
    return texts


def defaults_test(args, url, cli, temp):
    """The page under German and US browser locales, each in a browser of its own; the first screen under a French
    one too."""
    english_texts = None
    for case in reversed(LOCALE_CASES):  # English first: the German page must differ from it everywhere
        locale = case[0]
        downloads = temp / f"downloads-{locale}"
        downloads.mkdir()
        driver = start_browser(args.chromium, args.chromedriver, temp / f"profile-{locale}", downloads, locale)
        try:
            check(driver.execute_script("return navigator.languages[0]") == locale,
                  f"the browser speaks {driver.execute_script('return navigator.languages')}, not {locale}")
            texts = check_locale_defaults(driver, url, cli, downloads, args.stars, *case, english_texts)
            english_texts = english_texts or texts
            check_first_screen(driver, url, f"locale {locale}")
        finally:
            driver.quit()
    # French, whose tabs' names are the longest: the first screen only.
    driver = start_browser(args.chromium, args.chromedriver, temp / "profile-fr-FR", temp, "fr-FR")
    try:
        check_first_screen(driver, url, "locale fr-FR")
    finally:
        driver.quit()


def whole_module_late_test(driver, url):
    """The page before its whole module has come (here: never, the browser refuses it): the first preview
    painted by the preview module, every download and the instrument view waiting, the failure said; then,
    with the module allowed again, the page ready."""
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": ["*/kit_module.js"]})
    try:
        driver.get(url)
        WebDriverWait(driver, 60).until(lambda d: d.execute_script(
            "return performance.getEntriesByName('tessarindol-first-preview').length > 0 && "
            "!document.getElementById('load-error').hidden"))
        check(driver.execute_script("return document.documentElement.dataset.ready") != "true",
              "without its whole module the page says it is ready")
        check(driver.find_element(By.ID, "preview-image").get_attribute("data-drawing"),
              "without its whole module the page draws no preview")
        buttons = driver.find_elements(By.CSS_SELECTOR, "#download-kit, #download-one-file, .page-download")
        check(len(buttons) > 2 and not any(button.is_enabled() for button in buttons),
              "without its whole module a download is offered")
        driver.find_element(By.ID, "tab-instrument").click()
        check(not driver.find_element(By.ID, "instrument").is_displayed(),
              "without its whole module the instrument view is shown")
        # The cut-out rete's union of outlines is the whole module's: the
        # preview module leaves the film rete on the canvas and says it is busy.
        driver.find_element(By.ID, "tab-tq_rete").click()
        drawing = driver.find_element(By.ID, "preview-image").get_attribute("data-drawing")
        driver.find_element(By.CSS_SELECTOR, "input[name=rete][value=cutout]").click()
        check(driver.find_element(By.ID, "preview-image").get_attribute("data-drawing") == drawing and
              driver.find_element(By.ID, "preview-panel").get_attribute("aria-busy") == "true",
              "without its whole module the cut-out rete is drawn, or the preview is not marked busy")
    finally:
        driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": []})
        driver.execute_cdp_cmd("Network.disable", {})
    page = Page(driver, url, classic_kit=False)
    check(all(button.is_enabled() for button in driver.find_elements(By.CSS_SELECTOR, ".page-download")),
          "with its whole module the page offers no download")
