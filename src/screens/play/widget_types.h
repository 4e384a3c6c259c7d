#pragma once

// The engine's classes that screens point to, declared so that their headers stay light.
namespace engine {
class Action;
class AtlasText;
class Button;
class ColorLayer;
class ImageView;
class Label;
class LoadingBar;
class Node;
class Object;
class Panel;
class RadialProgress;
class Sprite;
class Text;
class Widget;
}  // namespace engine
