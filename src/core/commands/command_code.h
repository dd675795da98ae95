// The codes of the engine commands. Every user action reaches a worksheet as one of these, with an
// optional text argument (shown beside each code). Positive codes are typed Windows-1252 characters.
#pragma once

namespace solvane {

enum class command_code : int {
    none = 0,

    // Sent by the worksheet straight to a region kind's command operation, never through the queue.
    begin_editing = 0,
    end_editing = 1,
    prepare_deletion = 3,

    // The named commands: -(i + 1) is entry i of `command_name_table`.
    activatewin = -1, // "slot"
    align_horz = -2,
    align_vert = -3,
    annot = -4,
    append = -5, // path
    apply_baseline_offset = -6,
    apply_fontstyle = -7, // "tag"
    apply_fontinfo = -8,  // font text
    apply_greek_font = -9,
    define_default_text_font = -10, // font text
    automatic = -11,
    backward = -12,
    bmcmem = -13,
    breakpages = -14,
    calculate = -15,
    center = -16,
    clear = -17,
    clear_regions = -18,
    closewin = -19,      // ["scratch"]
    configsave = -20,    // path
    contourformat = -21, // format text
    copy = -22,          // ["all"]
    cut = -23,
    deleteline = -24,          // ["count"]
    dimensions = -25,          // " M=.. L=.. T=.. Q=.. K=.."
    dimensions_analysis = -26, // "on redraw"
    dont_annot = -27,
    drag = -28,           // "x y"
    drag_end = -29,       // "x y"
    drag_selection = -30, // "x y flag"
    equation = -31,
    escape = -32,
    execute = -33,               // path
    filename = -34,              // "name path [-]"
    define_fontstyle = -35,      // font style record
    define_fontstyle_name = -36, // "fontID=n name=text"
    format = -37,                // numeric format text
    forward = -38,
    go_to = -39,     // "row column"; its text name is "goto"
    goto_page = -40, // "page"
    handbook = -41,  // "request"
    book_region_to_transfer = -42,
    book_noop = -43,
    book_search = -44, // "n n"
    follow_region_action = -45,
    help = -46,
    header_footer = -47,      // header and footer line
    header_footer_font = -48, // font style record
    hideshadow = -49,         // "slot"
    book_choice = -50,        // "on": highlight the reader's edits
    incopy = -51,
    incut = -52,
    inpaste = -53,
    insertfun = -54,  // "index"
    insertline = -55, // ["count"]
    insertunit = -56, // "n n"
    justify = -57,
    lab = -58,
    margin = -59,
    load = -60, // path
    manual = -61,
    linelength = -62,
    textmark = -63,
    markreg = -64,
    matrix = -65, // "create rows columns" or "resize rows columns"
    memory = -66,
    move = -67,      // "rows [columns]"
    newwin = -68,    // ["scratch"]
    mousepick = -69, // "x y" in the window
    mousepick_in_editor = -70,
    pagelength = -71,
    pagebreak = -72,
    paste = -73,
    pastespecial = -74, // "c format name"
    plotformat = -75,
    print = -76,       // "from to selection-only"
    print_setup = -77, // "left right top bottom to-right-margin"
    process = -78,
    quit = -79,
    randomize = -80,   // seed
    redraw = -81,      // ["slot left top right bottom"] in the window
    reinit_win = -82,  // "slot"
    replace = -83,     // "find replacement"
    replace_all = -84, // "find replacement"
    reset = -85,
    reset_color = -86,   // "slot colour flag"
    resize_region = -87, // "x y flag"
    restoreedit = -88,
    restoreorig = -89,
    rightmargin = -90, // "n"
    rule_pack = -91,   // "index on" or "name on"
    save = -92,        // "slot path"
    saveall = -93,
    savesection = -94,
    screenright = -95,
    screenleft = -96,
    search = -97, // text
    select_all = -98,
    select_init = -99,    // "x y"
    select_extend = -100, // "x y"
    select_end = -101,
    select_control_click = -102, // "x y"
    select_shift_click = -103,   // "x y"
    selectprinter = -104,
    separate = -105,
    set = -106,          // "name value ..."
    showshadow = -107,   // title
    sizewin = -108,      // "slot height width"
    sketchformat = -109, // format text
    wordselect = -110,
    skipchar = -111,
    skipline = -112,
    skiplinectrl = -113,
    skiphome = -114,
    skiphomectrl = -115,
    skipparagraph = -116,
    skipsentence = -117,
    skipword = -118,
    ovelin = -119, // "on"
    space = -120,
    split = -121,
    stretch_region = -122, // "x y flag"
    surfaceformat = -123,  // format text
    switch_view = -124,    // its text name is "switch"
    textband = -125,
    units = -126, // "U=n"
    unsplit = -127,
    undo = -128,
    view = -129, // "on"
    viewedit = -130,
    vieworig = -131,
    width = -132,
    zoom = -133, // "percent"

    // Editing keys. The arrows, Home and End carry three flags, the page keys two.
    key_up = -201,
    key_down = -202,
    key_left = -203,
    key_right = -204,
    key_page_up = -205,
    key_page_down = -206,
    prev_tab_stop = -207,
    next_tab_stop = -208,
    key_backspace = -214,
    toggle_insert_side = -216,
    key_home = -221,
    key_end = -222,
    key_tab = -223,
    key_back_tab = -224,
    parenthesize = -227,
    key_enter = -230,
    key_delete = -235,
    eqn_split = -250,
    key_shift_enter = -268,

    // Internal requests.
    illegal_command = -209,
    toggle_region_frames = -213,
    text_command = -215,       // command line
    recheck_after_move = -217, // same effect as recheck_active_region
    refresh_region = -225,     // calculate the edited equation, or redisplay the edited text
    recheck_active_region = -226,
    no_operation = -252,
    repaint_view = -253,

    // The scroll bars of the document window.
    scroll_lines_v = -260, // "count"
    scroll_lines_h = -261, // "count"
    scroll_pages_v = -262, // "count"
    scroll_pages_h = -263, // "count"
    scroll_thumb_v = -264, // "position", 0 to 1000
    scroll_thumb_h = -265, // "position", 0 to 1000
    scroll_end = -271,

    // Operators, symbols and graphics that have no character of their own.
    insert_bold_equals = -236,
    insert_not_equal = -237,
    insert_greater_equal = -238,
    insert_less_equal = -239,
    insert_vectorize = -240,
    insert_cross_product = -241,
    insert_transpose = -242,
    insert_matrix_column = -243,
    insert_vector_sum = -244,
    insert_surface_plot = -258,
    insert_sketch = -259,
    insert_infinity = -266,
    insert_pi = -272,
    insert_nth_derivative = -275,
    insert_solve = -276,
    insert_summation = -277,
    insert_product = -278,
    insert_polar_plot = -279,
    insert_contour_plot = -280,
    insert_indefinite_integral = -281,
    insert_limit = -282,
    insert_limit_plus = -283,
    insert_limit_minus = -284,
};

// The command for one typed Windows-1252 character.
[[nodiscard]] constexpr command_code typed_character(char character) {
    return static_cast<command_code>(static_cast<unsigned char>(character));
}

[[nodiscard]] constexpr bool is_typed_character(command_code code) {
    return static_cast<int>(code) > 0;
}

// The character of a code for which `is_typed_character` holds.
[[nodiscard]] constexpr char character_of(command_code code) {
    return static_cast<char>(static_cast<int>(code));
}

} // namespace solvane
