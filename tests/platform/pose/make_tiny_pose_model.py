#!/usr/bin/python3
"""Writes a tiny ONNX "pose model" for the tests: a 1x1 convolution that sends the red input
channel to heat map 11 (left hip) and the green one to 12 (right hip), then 4x4 average
pooling, so a red and a green block show where the hips are.

usage: make_tiny_pose_model.py OUT.onnx HEIGHT WIDTH [JOINTS]
JOINTS (default 17) below 13 gives a model of another output shape."""
import sys

import onnx
from onnx import TensorProto, helper


def main():
    out, height, width = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    joints = int(sys.argv[4]) if len(sys.argv) > 4 else 17
    weights = [0.0] * (joints * 3)
    if joints > 12:
        weights[11 * 3 + 0] = 1.0  # red -> left hip
        weights[12 * 3 + 1] = 1.0  # green -> right hip
    conv_w = helper.make_tensor("conv_w", TensorProto.FLOAT, [joints, 3, 1, 1], weights)
    conv_b = helper.make_tensor("conv_b", TensorProto.FLOAT, [joints], [0.0] * joints)
    nodes = [
        helper.make_node("Conv", ["input", "conv_w", "conv_b"], ["maps"], kernel_shape=[1, 1]),
        helper.make_node("AveragePool", ["maps"], ["heatmaps"], kernel_shape=[4, 4], strides=[4, 4]),
    ]
    graph = helper.make_graph(
        nodes, "tiny_pose",
        [helper.make_tensor_value_info("input", TensorProto.FLOAT, [1, 3, height, width])],
        [helper.make_tensor_value_info("heatmaps", TensorProto.FLOAT, [1, joints, height // 4, width // 4])],
        initializer=[conv_w, conv_b])
    model = helper.make_model(graph, opset_imports=[helper.make_opsetid("", 11)])
    model.ir_version = 7
    onnx.checker.check_model(model)
    onnx.save(model, out)


if __name__ == "__main__":
    main()
