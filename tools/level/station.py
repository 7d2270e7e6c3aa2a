"""What one level part brings to a level scene, so that a level or a practice scene is a list of them."""
from dataclasses import dataclass, field


@dataclass
class Station:
    key: str                 # "lathe", "knife", ...: names its practice scene
    part: dict               # the level part's object, holding its PartManager
    manager: str             # reference to that PartManager: "#partLathe/WoodTurningManager"
    view: dict               # the viewpoint the camera moves to
    wait: float = 0.5        # the sequencer's wait after this part ends
    world: list = field(default_factory=list)       # the station's scene objects
    interface: list = field(default_factory=list)   # its objects on the canvas
    pieces: dict = field(default_factory=dict)      # inventory slot -> the piece it hands over
    strip_scale: dict = field(default_factory=dict)  # inventory slot -> the piece's scale in the strip
    play: list = field(default_factory=list)        # input events, t counted from the part's activation
    length: float = 1.0      # game seconds from activation until the part ends when played as above
