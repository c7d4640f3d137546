"""The web page's fields against the command line: the latitude field and its slider, the tabs, the kit's
options (language, paper, layout, guide), the year, the cut-out rete, the cutter's files, the footer, and the
refusals, each with the command line's message and nothing drawn or offered."""

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

from web_page import check, check_cleared, cli_message, check_downloads, check_preview_canvas, canvas_inked, set_text


# Latitude texts as typed: the command line decides whether each is a latitude
# and what it says about it; the page must say the same.
LATITUDE_TEXTS = ["47.4", "0", "90", "95", "-5", "51.15", "+7.", ".5", "89.96", "12.34567890123456789012345",
                  "1" * 400, "0." + "0" * 60 + "1",
                  "abc", "1e5", "5,5", "nan", "inf", " 51", "51 ", "--5", ".",
                  "47,5", "51.1\u00b0", "51.1\u00b0 N", "51 N", "\u221233.9", "33.9S", "47,5,1"]


def check_latitudes(page, cli, texts):
    for text in texts:
        accepted, cli_note = cli.latitude_note(text)
        # Typed key by key: the preview before the last key is the one a refused text must leave.
        page.type_latitude(text[:-1])
        before = page.preview_identity()
        if text:
            page.field.send_keys(text[-1])
        invalid = page.field.get_attribute("aria-invalid") == "true"
        note = page.note()
        check(invalid != accepted, f"latitude {text!r}: page invalid={invalid}, command line accepted={accepted}")
        if accepted:
            check(note == cli_note, f"latitude {text!r}: page says {note!r}, command line {cli_note!r}")
            drawn = float(page.field.get_attribute("value") and page.preview_latitude())
            svg = cli.pages("--no-stars", "--format", "svg", f"{drawn:.1f}")["tq_mater.svg"]
            check(page.preview_text().encode() == svg, f"latitude {text!r}: the preview is not the plate for {drawn}")
        else:
            check(text.strip() in note or not text, f"latitude {text!r}: the message {note!r} does not name the text")
            check(page.preview_identity() == before, f"latitude {text!r}: the preview changed for a refused latitude")
            check(not page.driver.find_element(By.ID, "download-kit").is_enabled(),
                  f"latitude {text!r}: downloads stay enabled")


def check_slider(page):
    page.type_latitude("45")
    before = page.preview_text()
    page.slider.send_keys(Keys.ARROW_RIGHT)
    check(page.field.get_attribute("value") == "45.1", f"slider right: field shows {page.field.get_attribute('value')}")
    check(page.preview_latitude() == "45.1", "slider right: the preview is not the plate for 45.1")
    check(page.preview_text() != before, "slider right: the preview did not change")
    page.slider.send_keys(Keys.END)
    check(page.field.get_attribute("value") == "90.0", "slider end: the field does not show 90.0")
    check(page.preview_latitude() == "90.0", "slider end: the preview is not the plate for 90.0")
    # A typed latitude moves the slider to the value drawn.
    page.type_latitude("33.33")
    check(page.slider.get_attribute("value") == "33.3", f"slider after typing: {page.slider.get_attribute('value')}")


def check_tabs(page, stars):
    page.driver.find_element(By.ID, "tab-tq_mater").send_keys(Keys.ARROW_RIGHT)
    selected = page.driver.find_element(By.CSS_SELECTOR, "[role=tab][aria-selected=true]").get_attribute("id")
    check(selected == "tab-tq_rete", f"arrow key on the tabs selects {selected}")
    rete = page.cli.pages("--stars", str(stars), "--format", "svg")["tq_rete.svg"]
    check(page.preview_text().encode() == rete, "the rete tab does not show the rete with the bundled stars")
    check_preview_canvas(page, "Rete")
    page.driver.find_element(By.ID, "tab-tq_mater").click()
    check_preview_canvas(page, "Mater front (plate)")


# The kit's options as the command line takes them and as the page's controls set them.
OPTION_CASES = [
    (["--layout", "revised", "--lang", "fr"], dict(layout="revised", language="fr")),
    (["--lang", "de", "--paper", "letter"], dict(language="de", paper="letter")),
    (["--guide"], dict(guide=True)),
]


def check_option_controls(page, cli):
    """The controls offer the command line's choices, in its order, and the guide box follows the layout."""
    driver = page.driver
    language = Select(driver.find_element(By.ID, "language"))
    values = [o.get_attribute("value") for o in language.options]
    names = [o.text for o in language.options]
    check(values == ["", "en", "de", "fr", "es", "it", "nl", "pt"], f"the language list holds {values}")
    check(names[1:] == ["English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português"]
          and names[0].startswith("Classic"), f"the languages are named {names}")
    check(language.first_selected_option.get_attribute("value") == "", "the classic kit does not have the classic texts")
    # Every choice offered is one the command line takes, and one it refuses is not offered.
    for name, words in [("paper", ["a4", "letter"]), ("layout", ["classic", "revised"])]:
        offered = [r.get_attribute("value") for r in driver.find_elements(By.CSS_SELECTOR, f"input[name={name}]")]
        check(offered == words, f"the {name} choices are {offered}")
        checked = driver.find_element(By.CSS_SELECTOR, f"input[name={name}]:checked").get_attribute("value")
        check(checked == words[0], f"the {name} {checked} is checked in the classic kit (en-GB)")
    refused = cli.run("--lang", "xx", "--no-stars")
    check(refused.returncode == 2 and "choose one of en, de, fr, es, it, nl, pt" in refused.stderr,
          f"the command line's --lang xx: {refused.stderr!r}")

    box = driver.find_element(By.ID, "guide")
    note = driver.find_element(By.ID, "guide-note")
    check(not box.is_selected() and box.is_enabled(), "the guide box is checked or held in the classic kit")
    for chosen in [False, True]:
        if box.is_selected() != chosen:
            box.click()
        page.set_option("layout", "revised")
        check(box.is_selected() and not box.is_enabled() and note.text,
              "the revised layout does not check and hold the guide box, or does not say why")
        check(driver.execute_script("return window.tessarindolPage.readOptions().guide") == chosen,
              "the options do not keep the user's guide choice under the revised layout")
        page.set_option("layout", "classic")
        check(box.is_selected() == chosen and box.is_enabled() and not note.text,
              "the classic layout does not give back the user's guide choice")
    if box.is_selected():
        box.click()

    # The tabs follow the pages the command line writes; each shows its page.
    page.type_latitude("51.1")
    for cli_args, controls in OPTION_CASES:
        page.set_kit_options(**controls)
        expected = cli.pages("--no-stars", "--format", "svg", *cli_args, "51.1")
        stems = [name.removesuffix(".svg") for name in expected]
        check(sorted(page.tabs()) == sorted(stems), f"{cli_args}: the tabs are {page.tabs()}, the pages {stems}")
        page.set_option("stars", "none")
        for stem in page.tabs():
            driver.find_element(By.ID, f"tab-{stem}").click()
            check(page.preview_text().encode() == expected[f"{stem}.svg"],
                  f"{cli_args}: the {stem} tab does not show the command line's page")
        canvas = driver.find_element(By.ID, "preview-image")
        ratio = canvas.size["height"] / canvas.size["width"]
        sheet = 792 / 612 if controls.get("paper") == "letter" else 842 / 595
        check(abs(ratio - sheet) < 0.01, f"{cli_args}: the preview's proportions are {ratio:.3f}, not {sheet:.3f}")
        page.set_option("stars", "bundled")
    page.set_kit_options()
    driver.find_element(By.ID, "tab-tq_mater").click()


def check_option_downloads(page, cli, downloads, stars, cases):
    """Each kit of these options downloaded, page by page and as a ZIP, equals the command line's."""
    for cli_args, controls in cases:
        page.set_kit_options(**controls)
        # The bundled northern sky of the revised rete is the catalogue with Polaris named.
        revised = controls.get("layout") == "revised"
        catalogue = ["--stars", str(stars.with_name("stars_revised.txt") if revised else stars)]
        check_downloads(page, cli, downloads, "51.1", "pdf", " ".join(cli_args), catalogue + cli_args)
    page.set_kit_options()


def set_year(page, text):
    field = page.driver.find_element(By.ID, "year")
    field.send_keys(Keys.CONTROL, "a")
    field.send_keys(Keys.BACKSPACE)
    field.send_keys(text)


def check_year(page, cli, downloads):
    """The year field is --year: held with the classic layout, refused out of range as the command line refuses it."""
    driver = page.driver
    field = driver.find_element(By.ID, "year")
    note = driver.find_element(By.ID, "year-note")
    page.set_option("layout", "classic")
    check(not field.is_enabled() and "classic layout" in note.text,
          f"the classic layout does not hold the year field, or does not say why: {note.text!r}")
    refused = cli.run("--no-stars", "--year", "2028", "-o", str(cli.workdir), "51.1")
    check(refused.returncode == 2 and "classic layout" in refused.stderr, f"the command line's classic --year: {refused.stderr!r}")
    page.set_option("layout", "revised")
    page.set_option("stars", "none")
    check(field.is_enabled(), "the revised layout does not offer the year field")
    # A year out of range, and a text that is no year: the command line's message.
    for text in ["1899", "20x7"]:
        set_year(page, text)
        cli_refuses = cli.run("--no-stars", "--layout", "revised", "--year", text, "-o", str(cli.workdir), "51.1")
        check(cli_refuses.returncode == 2 and note.text == cli_message(cli_refuses),
              f"the year {text!r}: page says {note.text!r}, command line {cli_refuses.stderr!r}")
        check(not driver.find_element(By.ID, "download-kit").is_enabled(), f"downloads stay enabled for the year {text!r}")
    set_year(page, "2028")
    check_downloads(page, cli, downloads, "51.1", "pdf", "year 2028",
                    ["--no-stars", "--layout", "revised", "--year", "2028"])
    set_year(page, "")
    page.set_option("stars", "bundled")
    page.set_option("layout", "classic")


def check_cutout(page, cli, downloads, stars):
    """The rete's style and the minimum width are --rete and --min-width: the width is held with the film rete,
    refused out of range as the command line refuses it, and the cut-out pages are the command line's."""
    driver = page.driver
    offered = [r.get_attribute("value") for r in driver.find_elements(By.CSS_SELECTOR, "input[name=rete]")]
    check(offered == ["film", "cutout"], f"the rete choices are {offered}")
    field = driver.find_element(By.ID, "min-width")
    note = driver.find_element(By.ID, "min-width-note")
    check(not field.is_enabled(), "the film rete does not hold the minimum width")
    driver.find_element(By.ID, "tab-tq_rete").click()
    film = page.preview_identity()
    page.set_option("rete", "cutout")
    check(field.is_enabled(), "the cut-out rete does not offer the minimum width")
    cutout = cli.pages("--stars", str(stars), "--rete", "cutout", "--format", "svg", "51.1")["tq_rete.svg"]
    check(page.preview_identity() != film and page.preview_text().encode() == cutout,
          "the rete tab does not show the cut-out rete once it is chosen")
    set_text(page, "min-width", "0.2")
    cli_refuses = cli.run("--no-stars", "--rete", "cutout", "--min-width", "0.2", "-o", str(cli.workdir), "51.1")
    check(cli_refuses.returncode == 2 and note.text == cli_message(cli_refuses),
          f"a width out of range: page says {note.text!r}, command line {cli_refuses.stderr!r}")
    check(not driver.find_element(By.ID, "download-kit").is_enabled(), "downloads stay enabled for that width")
    set_text(page, "min-width", "3")
    cutout = cli.pages("--stars", str(stars), "--rete", "cutout", "--min-width", "3", "--format", "svg", "51.1")
    check(page.preview_text().encode() == cutout["tq_rete.svg"], "the preview does not follow the minimum width")
    check_downloads(page, cli, downloads, "51.1", "pdf", "cut-out rete, 3 mm",
                    ["--stars", str(stars), "--rete", "cutout", "--min-width", "3"])
    set_text(page, "min-width", "2")
    page.set_option("rete", "film")


def check_cutter(page, cli, downloads):
    """A cutter's files are --for laser, --format dxf and --kerf: the kerf is held for printed pages, refused out
    of range as the command line refuses it, and the laser SVG and the DXF with a kerf are the command line's."""
    driver = page.driver
    field = driver.find_element(By.ID, "kerf")
    note = driver.find_element(By.ID, "kerf-note")
    page.set_option("format", "pdf")
    check(not field.is_enabled(), "a printed PDF offers the kerf")
    page.set_option("format", "svg")
    laser = driver.find_element(By.ID, "laser")
    if not laser.is_selected():
        laser.click()
    check(field.is_enabled(), "the laser SVG does not offer the kerf")
    # A kerf out of range, and a text that is no width: the command line's message.
    for text in ["0.6", "0,2 mm"]:
        set_text(page, "kerf", text)
        refused = cli.run("--no-stars", "--format", "svg", "--for", "laser", "--kerf", text, "-o", str(cli.workdir),
                          "51.1")
        check(refused.returncode == 2 and note.text == cli_message(refused),
              f"the kerf {text!r}: page says {note.text!r}, command line {refused.stderr!r}")
        check(not driver.find_element(By.ID, "download-kit").is_enabled(), f"downloads stay enabled for the kerf {text!r}")
    set_text(page, "kerf", "0.3")
    check_downloads(page, cli, downloads, "51.1", "svg", "laser SVG, kerf 0.3", ["--for", "laser", "--kerf", "0.3"])
    check_downloads(page, cli, downloads, "51.1", "dxf", "DXF, kerf 0.3", ["--kerf", "0.3"])
    set_text(page, "kerf", "")
    page.set_option("format", "svg")
    laser.click()
    page.set_option("format", "pdf")


# How the command line and the page say that a rete without stars is drawn on request.
CLI_NO_STARS = "; to draw the rete without stars, use --no-stars"
PAGE_NO_STARS = "; to draw the rete without stars, choose “no stars”"


def check_refusals_clear(page, cli, workdir):
    """A refused latitude, footer or star file leaves no page on the canvas and offers nothing; a star file the
    command line refuses (a character the font cannot show, too large, not one readable star) is refused on the
    page with the command line's reason, in the page's words."""
    driver = page.driver
    page.type_latitude("abc")
    check_cleared(page, "latitude 'abc'")
    page.type_latitude("51.1")
    driver.find_element(By.ID, "tab-tq_mater").click()
    check(canvas_inked(page) > 0.005, "the plate is not drawn again for a good latitude")
    page.set_footer("Sternwarte \u263e")
    check_cleared(page, "a footer the page font cannot show")
    page.set_footer("www.tessarindol.org")
    greek = workdir / "greek_utf8.txt"
    greek.write_text("1 17.4330 35.6206 2.07 1 1 HIP 5447, Mirach\n1 9.8320 30.8610 3.27 1 0 HIP 3092, \u03b4 And\n",
                     encoding="utf-8")
    large = workdir / "large.txt"
    line = b"1 17.4330 35.6206 2.07 1 1 HIP 5447, Mirach\n"
    large.write_bytes(line * ((8 << 20) // len(line) + 1))
    # Not one star can be read: the rete would be drawn empty.
    starless = workdir / "starless.txt"
    starless.write_text("Mirach 17.4330 35.6206\nHIP 3092 delta And\n", encoding="ascii")
    note = driver.find_element(By.ID, "stars-note")
    for path in [greek, large, starless]:
        refused = cli.run("--stars", path.name, "-o", str(workdir), "51.1")
        check(refused.returncode == 2, f"the command line takes {path.name}")
        message = cli_message(refused)
        # The page gives the command line's reason in its own words: the file, not the option, and the
        # choice on the page, not the command line's, that draws the rete without stars.
        check(message.startswith(f"--stars '{path.name}' cannot be used: "), f"the command line says {message!r}")
        reason = message.split(" cannot be used: ", 1)[1]
        if reason.endswith(CLI_NO_STARS):
            reason = reason.removesuffix(CLI_NO_STARS) + PAGE_NO_STARS
        expected = f"The star file {path.name} cannot be used: {reason}."
        driver.find_element(By.ID, "catalogue").send_keys(str(path))
        WebDriverWait(driver, 30).until(lambda d: "cannot be used" in note.text)
        check(note.text == expected and "error" in note.get_attribute("class"),
              f"{path.name}: the page says {note.text!r}, not {expected!r} (the command line: {message!r})")
        check_cleared(page, f"the star file {path.name}")
        page.set_option("stars", "bundled")
        check(driver.find_element(By.ID, "download-kit").is_enabled(), "the bundled stars are refused after a bad file")
        check(note.text == "", f"the note {note.text!r} stays with the bundled stars")
        driver.execute_script("document.getElementById('catalogue').value = ''")
    driver.find_element(By.ID, "tab-tq_mater").click()


def check_page_furniture(page, cli):
    """The Letter kit's fifth page has a name; the page has its icon inline and shows the program's version;
    the hemisphere is said to a screen reader and shown once."""
    driver = page.driver
    page.set_option("paper", "letter")
    tab = driver.find_element(By.ID, "tab-tq_rules").text
    button = driver.find_element(By.CSS_SELECTOR, "button.page-download[data-stem=tq_rules]").text
    check(tab == "Rule strips" and button in ("tq_rules.pdf (Rule strips)", "tq_rules.svg (Rule strips)"), f"the fifth page: tab {tab!r}, button {button!r}")
    named = [e.text for e in driver.find_elements(By.CSS_SELECTOR, "[role=tab], button.page-download")]
    check(not any("undefined" in t or t.startswith("tq_") and "(" not in t for t in named), f"unnamed pages: {named}")
    page.set_option("paper", "a4")
    # The icon is a data: URL the browser itself decodes into an image.
    size = driver.execute_async_script("""
        const done = arguments[0];
        const link = document.querySelector('link[rel=icon]');
        if (!link || !link.href.startsWith('data:image/')) return done(null);
        const image = new Image();
        image.onload = () => done([image.naturalWidth, image.naturalHeight]);
        image.onerror = () => done(null);
        image.src = link.href;
    """)
    check(size is not None and size[0] > 0 and size[1] > 0, f"the page's icon is not an inline image: {size}")
    version = cli.run("--version").stdout.strip()
    shown = driver.find_element(By.ID, "version").text
    check(version != "" and version in shown, f"the page shows {shown!r}, the program says {version!r}")
    said = driver.find_element(By.ID, "hemisphere-said")
    check(said.get_attribute("aria-live") == "polite", "the hemisphere is not announced")
    # The field and the mark beside it say the hemisphere once: never "-33.9 ° S".
    mark = driver.find_element(By.ID, "hemisphere")
    for text, hemisphere, marked in [("-33.9", "Southern hemisphere", "°"), ("33.9S", "Southern hemisphere", ""),
                                     ("33.9° S", "Southern hemisphere", ""), ("51.1", "Northern hemisphere", "° N")]:
        page.type_latitude(text)
        check(said.get_attribute("textContent") == hemisphere,
              f"latitude {text!r}: the screen reader hears {said.get_attribute('textContent')!r}")
        check(mark.get_attribute("textContent") == marked,
              f"latitude {text!r}: the mark beside it reads {mark.get_attribute('textContent')!r}, not {marked!r}")
    # The slider south of the equator writes the hemisphere's letter.
    page.type_latitude("-33.9")
    page.slider.send_keys(Keys.ARROW_LEFT)
    shown = (page.field.get_attribute("value"), mark.get_attribute("textContent"), page.preview_latitude())
    check(shown[:2] == ("34.0° S", "") and said.get_attribute("textContent") == "Southern hemisphere",
          f"the slider south of the equator shows {shown}")
    page.type_latitude("51.1")


def check_footer(page, cli, downloads):
    """The footer is --footer: drawn on every page as the command line draws it; one the page font cannot show,
    or one that runs off the sheet, is refused with the command line's message and nothing is offered."""
    page.set_option("stars", "none")
    page.set_footer("Schule am Berg · 7b")
    check_downloads(page, cli, downloads, "23.4", "pdf", "no stars, footer", ["--no-stars", "--footer", "Schule am Berg · 7b"])
    page.set_footer("Sternwarte ☾")
    note = page.driver.find_element(By.ID, "footer-note").text
    cli_refuses = cli.run("--no-stars", "--footer", "Sternwarte ☾", "-o", str(cli.workdir), "10")
    check(cli_refuses.returncode == 2 and "U+263E" in note and "U+263E" in cli_refuses.stderr,
          f"a footer the page font cannot show: page says {note!r}, command line {cli_refuses.stderr!r}")
    check(not page.driver.find_element(By.ID, "download-kit").is_enabled(), "downloads stay enabled for that footer")
    # A footer that runs off the sheet: refused with how much fits, on A4 and
    # on Letter, by the page and the command line alike.
    club = "Astronomy Club of Greater Springfield, Year 9 Science Class 2026/27, Room B-104x"
    for paper, fitting in [("letter", "first 75 of its 80 characters"), ("a4", "first 70 of its 80 characters")]:
        page.set_option("paper", paper)
        page.set_footer(club)
        note = page.driver.find_element(By.ID, "footer-note").text
        cli_refuses = cli.run("--no-stars", "--paper", paper, "--footer", club, "-o", str(cli.workdir), "10")
        check(cli_refuses.returncode == 2 and "does not fit" in note and fitting in note and fitting in cli_refuses.stderr,
              f"a footer too long for {paper}: page says {note!r}, command line {cli_refuses.stderr!r}")
        check(not page.driver.find_element(By.ID, "download-kit").is_enabled(),
              f"downloads stay enabled for a footer too long for {paper}")
    page.set_footer("www.tessarindol.org")
    check(page.driver.find_element(By.ID, "footer-note").text == "", "the note stays for a footer that fits")
