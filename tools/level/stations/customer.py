"""The customer's two level parts: the arrival that opens a level and the farewell that ends it."""
from level.common import obj, prop, viewpoint, tap, label, rect, TOP
from level.station import Station
from level.stations import lathe

COUNTER_VIEW = ([0, 1.75, -4.2], [5, 0, 0])
SHIRTS = [[0.3, 0.55, 0.85, 1], [0.85, 0.35, 0.4, 1], [0.35, 0.65, 0.4, 1]]  # a customer of their own per variant


def the_customer(variant=0):
    return obj("customer", "Customer", [{"type": "FigureAnimator"},
                                        {"type": "CustomerBody", "shirt": SHIRTS[variant], "height": 1.7}],
               active=False, pos=[-5, 0, 1.5], rot=[0, 180, 0])


customer = the_customer()


def day_label():
    """"Day N" at the top while the customer comes in, where the progress bar shows later."""
    day = label("dayLabel", "Day", size=44, color=(0.36, 0.22, 0.14, 1), width=300, height=70)
    day["components"][0] = rect(TOP, TOP, [0, -72], [300, 70])
    day["components"].append({"type": "DayLabel", "text": "#dayLabel/Text"})
    day["active"] = False  # the arrival's level part shows it
    return day


def arrival(variant=0):
    return Station(
        key="arrival",
        part=obj("partArrival", "Level part: arrival",
                 [{"type": "CustomerManager", "objects": ["#customer", "#arrival", "#dayLabel"]}]),
        manager="#partArrival/CustomerManager",
        view=viewpoint("viewArrival", "Viewpoint arrival", *COUNTER_VIEW),
        world=[the_customer(variant),
               obj("customerPlace", "Customer place", pos=[0, 0, 1.5]),
               obj("arrival", "Customer arrival", [{"type": "CustomerAnimation", "startButton": "#startButton",
                                                    "anim": "#customer/FigureAnimator", "obj": "#customer",
                                                    "position": "#customerPlace", "spriteCustomer": "#orderBubble"}],
                   active=False)],
        interface=[day_label()],
        play=tap(2.667, 270, 160),  # the start button, once the customer stands at the counter
        length=2.717)


# The player's dish as the customer takes it: the table's plate, a little smaller, and the painted
# pumpkin set on its rim.
SERVED_DISH_SCALE = [0.7, 0.7, 0.7]
PUMPKIN_ON_DISH = [0.3, 0.12, 0.28]
PUMPKIN_SCALE = [0.45, 0.45, 0.45]


def display_dish(variant):
    """The dish of a scene that makes none (a practice scene): the piece this variant turns, standing up."""
    turned = lathe.FOODS[variant]
    wood = [round(w * t, 3) for w, t in zip([0.85, 0.6, 0.35], turned.tint)] + [1]
    return obj("dish", "Dish", [{"type": "MeshFilter", "mesh": {"generator": "cylinder", "radius": 0.24, "height": 0.04}},
                                {"type": "MeshRenderer", "materials": [{"color": [1, 1, 1, 1]}]}],
               [prop("dishPiece", "Turned piece",
                     {"generator": "revolution", "radii": lathe.turned_radii(turned.profile, 12, 0.55), "length": 0.38,
                      "segments": 32}, wood, [0, 0.21, 0], rot=[0, 0, 90])],
               active=False, pos=[12, 1.1, 0.5], rot=[0, 40, 0])


def farewell(variant=0, served=False):
    """`served`: the customer takes the player's own dish (the table's plate with the painted pumpkin);
    otherwise a display dish."""
    if served:
        dish_id, dish = "#plate", [obj("serving", "Serving the dish", [
            {"type": "DishServing", "dish": "#plate", "dishScale": SERVED_DISH_SCALE, "sides": ["#pumpkinPivot"],
             "sideOffsets": [PUMPKIN_ON_DISH], "sideScales": [PUMPKIN_SCALE]}], active=False)]
        objects = ["#customer", "#serving", "#progressFinish", "#farewell"]
    else:
        dish_id, dish, objects = "#dish", [display_dish(variant)], ["#customer", "#dish", "#progressFinish", "#farewell"]
    confetti = obj("confetti", "Confetti", [{"type": "ParticleSystem", "maxParticles": 400, "startLifetime": 2.5,
                                             "startSpeed": 4, "startSize": 0.09, "gravity": 0.35, "rateOverTime": 160,
                                             "duration": 1.2, "looping": False, "playOnAwake": True,
                                             "shape": {"angle": 35, "radius": 0.3},
                                             "colors": [[0.95, 0.3, 0.35, 1], [0.3, 0.7, 0.95, 1], [1, 0.85, 0.25, 1],
                                                        [0.45, 0.85, 0.4, 1], [0.85, 0.45, 0.9, 1]]}],
                   active=False, pos=[0, 1.2, 1.2])
    return Station(
        key="farewell",
        part=obj("partFarewell", "Level part: farewell",
                 [{"type": "CustomerManager", "objects": objects}]),
        manager="#partFarewell/CustomerManager",
        view=viewpoint("viewFarewell", "Viewpoint farewell", *COUNTER_VIEW),
        world=[obj("customerGo", "Customer leaves to", pos=[-7, 0, 1.5]), *dish,
               obj("progressFinish", "Every station done", [{"type": "ProgressFinish"}], active=False),
               obj("dishDown", "Dish set down", pos=[0, 0.76, 0.3]), obj("dishUp", "Dish held up", pos=[0, 1.0, 0.1]),
               confetti,
               obj("farewell", "Customer farewell", [{"type": "CustomerEndAnimation", "customerGoPosition": "#customerGo",
                                                      "anim": "#customer/FigureAnimator", "obj": dish_id,
                                                      "objPosition": "#dishDown", "objUpPosition": "#dishUp",
                                                      "confetti": "#confetti", "nextDayButton": "#nextDayButton",
                                                      "spriteCustomer": "#orderBubble"}],
                   active=False)],
        play=tap(8.0, 270, 160),  # the next-day button, once the customer has left
        length=8.05)
