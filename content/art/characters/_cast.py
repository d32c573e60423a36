"""The people of the resort: every guest type in the outfits of the areas it visits, and the staff.

Each guest has one signature colour (the main colour of every outfit) and one prop it keeps in every
area; silhouettes differ by hair, headwear and build so that no two types are confused. The type names
are only names: the drawings are friendly holiday-makers, not caricatures.

Guests are drawn at 95 % (about 110 px tall with their hair), staff at full size with a longer body and
legs (about 126 px), so the player's team stands out; all staff wear the resort's sun badge.
"""

from dataclasses import replace

from characters._figure import Body
from characters._look import Look

GUEST = Body(scale=0.95)
BROAD = replace(GUEST, chest=18.5, waist=17.5, hips=17.0, shoulder=17.5, depth=15.0, arm_w=9.5, leg_w=12.0,
                hip_joint=7.5)
SLIM = replace(GUEST, torso=31.0, leg=35.0, chest=15.0, waist=12.5, hips=14.0, shoulder=14.5, depth=11.5, head_rx=20.0,
               head_ry=19.0, arm_w=8.0, leg_w=10.5)
PETITE = replace(GUEST, torso=29.0, leg=32.0, chest=15.0, waist=13.0, hips=14.0, shoulder=14.0, depth=11.5, arm_w=8.0,
                 leg_w=10.5)
SENIOR = replace(GUEST, leg=31.0, chest=16.5, waist=16.0, hips=15.5, depth=13.5)
SPORTY = replace(GUEST, chest=18.0, waist=14.5, hips=14.5, shoulder=17.0, depth=13.5, arm_w=9.5)
STAFF = replace(GUEST, torso=33.0, leg=39.0, chest=16.5, waist=14.5, hips=15.0, shoulder=15.5, depth=13.0, scale=1.0)
STAFF_BROAD = replace(STAFF, chest=18.0, waist=16.5, hips=16.0, shoulder=17.0, depth=14.5, arm_w=9.5, leg_w=12.0)

AREAS = ("club", "pool", "beach")


def _guest(name, base, outfits):
    """outfits: area -> changes to the base look."""
    return name, {area: base.variant(name=f"{name}/{area}", **changes) for area, changes in outfits.items()}


def guests():
    """[(type name, {area: Look})] in a fixed order."""
    cast = []

    # A friendly fan on holiday from a convention: mop of curls, round glasses, the convention badge.
    geek = Look("ConventionGeek", GUEST, skin="skin_2", hair="mop", hair_colour="hair_brown", glasses="round",
                signature="leaf", neck=("lanyard",), neck_colour="leaf", accent="sun")
    cast.append(_guest("ConventionGeek", geek, {
        "club": dict(top="blazer", top_colour="leaf", trim="white", accent="coral", neck=("lanyard", "bowtie"),
                     sleeves="long", lower="trousers", lower_colour="charcoal", shoes="sneaker", shoe_colour="white"),
        "pool": dict(top="rash", top_colour="leaf", pattern="star", accent="sun", sleeves="short", lower="trunks",
                     lower_colour="leaf_dark", lower_pattern="stripe", trim="sun", shoes="bare",
                     neck=("lanyard", "towel"), neck_colour="sun"),
        "beach": dict(top="hawaiian", top_colour="leaf", pattern="flowers", accent="sun", lower="shorts",
                      lower_colour="khaki", shoes="sandal", shoe_colour="leaf_dark"),
    }))

    # The honeymoon couple: he wears a flower garland, she a flower crown with a little veil.
    groom = Look("NewlywedMale", GUEST, skin="skin_3", hair="short", hair_colour="hair_brown", signature="sky_top",
                 neck=("lei",), accent="club_pink")
    cast.append(_guest("NewlywedMale", groom, {
        "club": dict(top="blazer", top_colour="sky_top", trim="white", accent="club_pink", sleeves="long", lower="trousers",
                     lower_colour="white", shoes="shoe", shoe_colour="trunk_dark"),
        "pool": dict(top="bare", lower="trunks", lower_colour="sky_top", lower_pattern="stripe", trim="white", shoes="bare"),
        "beach": dict(top="hawaiian", top_colour="sky_top", pattern="flowers", accent="white", lower="shorts",
                      lower_colour="white", shoes="sandal", shoe_colour="trunk_dark"),
    }))
    bride = Look("NewlywedFemale", PETITE, skin="skin_3", hair="wavy", hair_colour="hair_brown", lashes=True,
                 signature="club_pink", head=("veil_crown",), lips="coral_dark")
    cast.append(_guest("NewlywedFemale", bride, {
        "club": dict(top="dress", top_colour="club_pink", trim="white", sleeves="none", shoes="heel", shoe_colour="white"),
        "pool": dict(top="swimsuit", top_colour="club_pink", pattern="dots", accent="white", sleeves="none", lower="none",
                     shoes="bare"),
        "beach": dict(top="dress", top_colour="club_pink", pattern="dots", accent="white", trim="white", sleeves="cap",
                      shoes="sandal", shoe_colour="white"),
    }))

    # A big-hearted rancher and businessman: broad, a big cream hat, a ginger moustache.
    tycoon = Look("TexasTycoon", BROAD, skin="skin_2", hair="short", hair_colour="hair_auburn",
                  marks=("moustache", "blush"), signature="btn_top", head=("cowboy",), accent="btn2_bottom")
    cast.append(_guest("TexasTycoon", tycoon, {
        "club": dict(top="blazer", top_colour="btn_top", trim="white", accent="btn2_bottom", sleeves="long",
                     lower="trousers", lower_colour="denim", shoes="boot", shoe_colour="trunk_dark"),
        "pool": dict(top="bare", lower="trunks", lower_colour="btn_top", lower_pattern="stripe", trim="coral",
                     shoes="sandal", shoe_colour="trunk_dark", neck=("towel",), neck_colour="coral"),
        "beach": dict(top="hawaiian", top_colour="btn_top", pattern="flowers", accent="coral", lower="shorts",
                      lower_colour="denim", shoes="boot", shoe_colour="trunk_dark"),
    }))

    # A local romantic with a quiff and a red rose for someone special.
    lover = Look("LocalLovebird", GUEST, skin="skin_4", hair="quiff", hair_colour="hair_black", signature="coral",
                 prop="rose")
    cast.append(_guest("LocalLovebird", lover, {
        "club": dict(top="shirt", top_colour="coral", trim="coral", sleeves="long", lower="trousers",
                     lower_colour="charcoal", shoes="shoe", shoe_colour="ink_soft"),
        "pool": dict(top="bare", lower="trunks", lower_colour="coral", lower_pattern="stripe", trim="white", shoes="bare",
                     neck=("towel",), neck_colour="white"),
    }))

    # A glamorous former model: long platinum hair, big dark glasses, violet.
    model = Look("AmericasFormerTopModel", SLIM, skin="skin_1", hair="long", hair_colour="hair_platinum", lashes=True,
                 glasses="shades", lips="coral_dark", signature="violet")
    cast.append(_guest("AmericasFormerTopModel", model, {
        "club": dict(top="gown", top_colour="violet", pattern="sequins", trim="violet", sleeves="none", shoes="heel",
                     shoe_colour="violet"),
        "pool": dict(top="robe", top_colour="violet", trim="white", sleeves="long", lower="none", shoes="heel",
                     shoe_colour="white"),
    }))

    # A cheerful guest with a high ponytail and an orange tote bag.
    f1 = Look("Female1", GUEST, skin="skin_5", hair="ponytail", hair_colour="hair_black", hair_accent="btn_bottom",
              lashes=True, signature="btn_bottom", neck=("tote",), neck_colour="btn_bottom")
    cast.append(_guest("Female1", f1, {
        "club": dict(top="tank", top_colour="btn_bottom", sleeves="none", lower="trousers", lower_colour="white",
                     shoes="heel", shoe_colour="btn_bottom"),
        "pool": dict(top="tankini", top_colour="btn_bottom", pattern="dots", accent="white", sleeves="none", lower="swim",
                     lower_colour="btn_bottom", shoes="sandal", shoe_colour="white"),
        "beach": dict(top="tank", top_colour="btn_bottom", pattern="stripes", accent="white", sleeves="none",
                      lower="shorts", lower_colour="denim", shoes="sandal", shoe_colour="btn_bottom"),
    }))

    # A music lover with an auburn bob, freckles and big headphones round her neck.
    f2 = Look("Female2", PETITE, skin="skin_2", hair="bob", hair_colour="hair_auburn", hair_accent="bangs", lashes=True,
              marks=("freckles",), signature="btn2_top", neck=("headphones",), neck_colour="btn2_top")
    cast.append(_guest("Female2", f2, {
        "club": dict(top="tee", top_colour="btn2_top", pattern="chevron", accent="white", lower="skirt",
                     lower_colour="charcoal", shoes="sneaker", shoe_colour="white"),
        "beach": dict(top="tankini", top_colour="btn2_top", sleeves="none", lower="shorts", lower_colour="white",
                      shoes="sandal", shoe_colour="btn2_bottom"),
    }))

    # A business traveller who never quite puts the briefcase down.
    exe = Look("JapaneseExecutive", GUEST, skin="skin_2", hair="side_part", hair_colour="hair_black", signature="navy",
               glasses="rect",
               prop="briefcase")
    cast.append(_guest("JapaneseExecutive", exe, {
        "club": dict(top="blazer", top_colour="navy", trim="white", accent="coral", sleeves="long", lower="trousers",
                     lower_colour="navy", shoes="shoe", shoe_colour="ink_soft"),
        "pool": dict(top="bare", lower="trunks", lower_colour="navy", lower_pattern="stripe", trim="white", shoes="sandal",
                     shoe_colour="navy", neck=("towel",), neck_colour="navy"),
        "beach": dict(top="shirt", top_colour="navy", trim="white", lower="shorts", lower_colour="khaki", shoes="sandal",
                      shoe_colour="navy"),
    }))

    # The retired pair: he watches birds through his binoculars, she fans herself.
    oldm = Look("OldTimerMale", SENIOR, skin="skin_1", hair="bald", hair_colour="hair_silver",
                marks=("moustache", "lines"), signature="trunk", neck=("binoculars",))
    cast.append(_guest("OldTimerMale", oldm, {
        "club": dict(top="blazer", top_colour="trunk", trim="cream", accent="coral", neck=("binoculars", "bowtie"),
                     sleeves="long", lower="trousers", lower_colour="khaki", shoes="shoe", shoe_colour="trunk_dark"),
        "beach": dict(top="hawaiian", top_colour="trunk", pattern="flowers", accent="sun", lower="shorts",
                      lower_colour="khaki", shoes="sandal", shoe_colour="trunk_dark"),
    }))
    oldf = Look("OldTimerFemale", SENIOR, skin="skin_4", hair="curls", hair_colour="hair_silver", lashes=True,
                marks=("lines",), signature="lavender", neck=("pearls",), prop="fan", prop_colour="lavender")
    cast.append(_guest("OldTimerFemale", oldf, {
        "club": dict(top="dress", top_colour="lavender", trim="white", sleeves="short", shoes="heel",
                     shoe_colour="lavender"),
        "pool": dict(top="swimsuit", top_colour="lavender", pattern="flowers", accent="white", sleeves="none",
                     lower="skirt", lower_colour="lavender", shoes="sandal", shoe_colour="white"),
        "beach": dict(top="dress", top_colour="lavender", pattern="flowers", accent="white", trim="white", sleeves="cap",
                      shoes="sandal", shoe_colour="white"),
    }))

    # A cheerful swimmer in a swim cap with a shark fin.
    shark = Look("Shark", SPORTY, skin="skin_3", hair="none", hair_colour="hair_black", signature="slate",
                 head=("fin_cap",), head_colour="slate")
    cast.append(_guest("Shark", shark, {
        "pool": dict(top="bare", lower="trunks", lower_colour="slate", lower_pattern="stripe", trim="white", shoes="bare",
                     head=("fin_cap", "goggles"), accent="btn_bottom"),
        "beach": dict(top="rash", top_colour="slate", pattern="chevron", accent="white", sleeves="short", lower="shorts",
                      lower_colour="slate", lower_pattern="stripe", trim="white", shoes="bare"),
    }))

    # A student on holiday: pigtails and heart-shaped sunglasses pushed up on her head.
    sb = Look("SpringBreakGirl", PETITE, skin="skin_3", hair="pigtails", hair_colour="hair_brown", hair_accent="lime",
              lashes=True, marks=("blush",), signature="lime", head=("heart_shades",))
    cast.append(_guest("SpringBreakGirl", sb, {
        "pool": dict(top="tankini", top_colour="lime", pattern="dots", accent="club_pink", sleeves="none", lower="swim",
                     lower_colour="lime", shoes="bare", neck=("towel",), neck_colour="club_pink"),
        "beach": dict(top="tank", top_colour="lime", sleeves="none", lower="shorts", lower_colour="denim", shoes="sandal",
                      shoe_colour="club_pink"),
    }))
    return cast


def staff():
    """[(type name, Look, role)]: the role picks what "Working" shows."""
    badge = ("badge",)
    return [
        ("Summer", Look("Summer", STAFF, skin="skin_2", hair="ponytail", hair_colour="hair_blonde", hair_accent="btn_bottom",
                        lashes=True, marks=("freckles",), signature="btn_bottom", head=("sunflower",), top="apron_dress",
                        top_colour="btn_bottom", trim="sun", sleeves="short", shoes="sneaker", shoe_colour="white",
                        neck=badge), "notepad"),
        ("Mick", Look("Mick", STAFF_BROAD, skin="skin_5", hair="none", hair_colour="hair_black", marks=("beard",),
                      signature="btn2_bottom", top="vest", top_colour="btn2_bottom", trim="white", accent="coral",
                      sleeves="long", lower="trousers", lower_colour="charcoal", shoes="shoe", shoe_colour="ink_soft",
                      neck=badge), "shaker"),
        ("Kim", Look("Kim", STAFF, skin="skin_2", hair="bob", hair_colour="hair_black", hair_accent="bangs", lashes=True,
                     lips="coral_dark", signature="coral_dark", top="blazer", top_colour="coral_dark", trim="white",
                     accent="sun", sleeves="long", lower="skirt", lower_colour="charcoal", shoes="heel",
                     shoe_colour="ink_soft", head=("headset",), neck=badge), "clipboard"),
        ("Waiter", Look("Waiter", STAFF, skin="skin_2", hair="side_part", hair_colour="hair_brown", signature="club_purple",
                        top="vest", top_colour="club_purple", trim="white", accent="club_pink", sleeves="long",
                        lower="trousers", lower_colour="charcoal", shoes="shoe", shoe_colour="ink_soft", neck=badge),
         "notepad"),
        ("Waiter2", Look("Waiter2", STAFF, skin="skin_4", hair="afro", hair_colour="hair_black", glasses="rect",
                         signature="club_purple", top="vest", top_colour="club_purple", trim="white", accent="club_yellow",
                         sleeves="long", lower="trousers", lower_colour="charcoal", shoes="shoe", shoe_colour="ink_soft",
                         neck=badge), "notepad"),
        ("PoolBoy", Look("PoolBoy", STAFF, skin="skin_2", hair="spiky", hair_colour="hair_blonde", signature="pool_deep",
                         top="polo", top_colour="white", trim="pool_water", sleeves="short", lower="shorts",
                         lower_colour="pool_deep", shoes="sneaker", shoe_colour="white", neck=badge), "towel"),
        ("PoolBoy2", Look("PoolBoy2", STAFF, skin="skin_5", hair="buzz", hair_colour="hair_black", signature="pool_deep",
                          top="polo", top_colour="white", trim="pool_water", sleeves="short", lower="shorts",
                          lower_colour="pool_deep", shoes="sneaker", shoe_colour="white", head=("visor",),
                          head_colour="pool_water", neck=badge), "towel"),
        ("LifeGuard", Look("LifeGuard", STAFF, skin="skin_3", hair="wavy", hair_colour="hair_blonde", signature="coral",
                           top="tank", top_colour="coral", sleeves="none", lower="shorts", lower_colour="coral_dark",
                           shoes="bare", head=("shades_up",), neck=("whistle", "badge"), neck_colour="sun"), "towel"),
        ("LifeGuard2", Look("LifeGuard2", STAFF, skin="skin_4", hair="braid", hair_colour="hair_brown",
                            hair_accent="coral", lashes=True, signature="coral", top="swimsuit", top_colour="coral",
                            sleeves="none", lower="shorts", lower_colour="coral_dark", shoes="bare", head=("visor",),
                            head_colour="white", neck=("whistle", "badge"), neck_colour="sun"), "towel"),
    ]
